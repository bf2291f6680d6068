/*
 * Builds each rank's outline once, from bold DejaVu Sans, normalised so its capitals are one unit
 * tall with their tops at y = 0 and centred on x = 0. RankGlyphs::path then scales that cached
 * outline to the requested cap height, hangs it from the given point and narrows it when it would
 * be too wide.
 */
#include "cards/RankGlyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>
#include <array>

namespace {

// Every outline is divided by its cap height afterwards, so this size does not change the scale of
// the result.
constexpr qreal ReferencePixelSize = 200;

QFont indexFont(const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ReferencePixelSize);
    font.setBold(true);
    if (text.size() > 1) // "10" runs its digits close together to stay narrow
        font.setLetterSpacing(QFont::PercentageSpacing, 88);
    return font;
}

// The text's outline with its capitals one unit tall, their tops at y = 0, centred on x = 0.
QPainterPath unitGlyphs(const QString& text)
{
    const QFont font = indexFont(text);
    const qreal capHeight = QFontMetricsF(font).capHeight();
    QPainterPath glyphs;
    // Putting the baseline at the cap height puts the tops of the capitals at y = 0.
    glyphs.addText(0, capHeight, font, text);
    const qreal middle = glyphs.boundingRect().center().x();
    // Qt applies the translation first, in font units, so the text's middle moves to x = 0 before
    // the scale.
    return QTransform::fromScale(1 / capHeight, 1 / capHeight).translate(-middle, 0).map(glyphs);
}

const QPainterPath& unitRank(int rank)
{
    static const std::array<QPainterPath, 13> ranks = [] {
        const QString names[] = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" };
        std::array<QPainterPath, 13> outlines;
        for (int rank = 0; rank < 13; ++rank)
            outlines[rank] = unitGlyphs(names[rank]);
        return outlines;
    }();
    // Ranks outside 0..12 are clamped: -1 draws the Ace, 13 the King.
    return ranks[std::clamp(rank, 0, 12)];
}

} // namespace

QPainterPath RankGlyphs::path(int rank, QPointF topCentre, qreal capHeight, qreal maxWidth)
{
    const QPainterPath& unit = unitRank(rank);
    const qreal naturalWidth = unit.boundingRect().width() * capHeight;
    // Only the width is squeezed. For example, capHeight 20 with a unit width of 1.3 gives 26;
    // with maxWidth 20 the squeeze is 20 / 26, about 0.77, and the outline comes out 20 wide.
    const qreal squeeze = naturalWidth > maxWidth ? maxWidth / naturalWidth : 1.0;
    const QTransform place
        = QTransform::fromTranslate(topCentre.x(), topCentre.y()).scale(capHeight * squeeze, capHeight);
    return place.map(unit);
}
