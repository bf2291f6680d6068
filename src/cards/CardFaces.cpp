/*
 * Paints a card face into a painter whose origin is the card's top-left corner, with every
 * position taken from a FaceLayout built from the size. paintFace splits the card number into rank
 * and suit and paints the blank card. It then paints one of three centres: the ace pip, the number
 * pips from a table of row fractions, or the court panel. Last come the corner index and its
 * half-turned copy. Each helper that turns or clips the painter saves and restores it, so the
 * rotation for one pip or index never reaches the next.
 */
#include "cards/CardArt.h"

#include "cards/CourtFigures.h"
#include "cards/FaceLayout.h"
#include "cards/FacePalette.h"
#include "cards/RankGlyphs.h"
#include "cards/SuitShapes.h"

#include <QPainter>
#include <vector>

namespace {

// Only the ranks that bound the number cards are named: ranks 1 to 9 (two to ten) take pips, and
// ranks above Ten go to the court panel.
enum Rank { Ace = 0, Ten = 9 };

// Pip positions of a number card as fractions of the pip area: the rows of the two side columns and
// the rows of the centre column.
struct PipPattern {
    std::vector<qreal> sideRows;
    std::vector<qreal> centreRows;
};

const PipPattern& pipPattern(int rank)
{
    // Indexed by rank - 1, so rank 1 (the two) reads entry 0 and rank 9 (the ten) reads entry 8.
    // Rows run from 0 at the top of the pip area to 1 at its bottom.
    static const PipPattern patterns[] = {
        { {}, { 0, 1 } }, // two
        { {}, { 0, 0.5, 1 } }, // three
        { { 0, 1 }, {} }, // four
        { { 0, 1 }, { 0.5 } }, // five
        { { 0, 0.5, 1 }, {} }, // six
        { { 0, 0.5, 1 }, { 0.25 } }, // seven
        { { 0, 0.5, 1 }, { 0.25, 0.75 } }, // eight
        { { 0, 1.0 / 3, 2.0 / 3, 1 }, { 0.5 } }, // nine
        { { 0, 1.0 / 3, 2.0 / 3, 1 }, { 1.0 / 6, 5.0 / 6 } }, // ten
    };
    return patterns[rank - 1];
}

void rotateHalfTurnAbout(QPainter& painter, QPointF centre)
{
    // Rotating about centre takes all three steps: without the translations the half turn would
    // swing the drawing about the origin and off the card.
    painter.translate(centre);
    painter.rotate(180);
    painter.translate(-centre);
}

QRectF boxAround(QPointF centre, QSizeF size)
{
    // Example: centre (10, 20) and size 4 x 6 give a box at (8, 17), 4 wide and 6 high.
    return QRectF(centre - QPointF(size.width(), size.height()) / 2, size);
}

void paintBlankCard(QPainter& painter, const FaceLayout& layout)
{
    // The pen is centred on the outline, so an inset of half the border width keeps the whole
    // stroke on the card: a border of 1 draws the outline from 0.5 to width - 0.5.
    const qreal inset = layout.borderWidth / 2;
    const QRectF outline = QRectF(QPointF(0, 0), layout.card).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(FacePalette::Border, layout.borderWidth));
    painter.setBrush(FacePalette::Paper);
    painter.drawRoundedRect(outline, layout.cornerRadius, layout.cornerRadius);
}

// Pips in the lower half of the card are printed upside down, as on real cards.
void paintPip(QPainter& painter, int suit, QPointF centre, QSizeF size, bool upsideDown)
{
    painter.save();
    if (upsideDown)
        rotateHalfTurnAbout(painter, centre);
    painter.fillPath(CardArt::suitPath(suit, boxAround(centre, size)), FacePalette::suitInk(suit));
    painter.restore();
}

void paintIndex(QPainter& painter, const FaceLayout& layout, int rank, int suit)
{
    const qreal centreX = layout.indexTopLeft.x() + layout.indexWidth / 2;
    const QColor ink = FacePalette::suitInk(suit);
    const QPointF rankTop(centreX, layout.indexTopLeft.y());
    painter.fillPath(RankGlyphs::path(rank, rankTop, layout.rankHeight, layout.widestRank), ink);
    const qreal suitTop = layout.indexTopLeft.y() + layout.rankHeight + layout.indexGap;
    const QRectF suitBox(QPointF(centreX - layout.indexSuit.width() / 2, suitTop), layout.indexSuit);
    painter.fillPath(CardArt::suitPath(suit, suitBox), ink);
}

void paintBothIndices(QPainter& painter, const FaceLayout& layout, int rank, int suit)
{
    paintIndex(painter, layout, rank, suit);
    painter.save();
    rotateHalfTurnAbout(painter, QRectF(QPointF(0, 0), layout.card).center());
    paintIndex(painter, layout, rank, suit);
    painter.restore();
}

void paintNumberPips(QPainter& painter, const FaceLayout& layout, int rank, int suit)
{
    const QRectF& area = layout.pipCentres;
    const auto paintAt = [&](qreal column, qreal row) {
        // Fractions map into pipCentres: column 0 is the left edge, 1 the right and 0.5 the
        // middle, so an area at left 20 that is 31 wide puts column 0.5 at x 35.5.
        const QPointF centre(area.left() + column * area.width(), area.top() + row * area.height());
        // Only rows past the middle flip, so a pip on row 0.5 stays upright, as the centre pip of
        // the five does.
        paintPip(painter, suit, centre, layout.pip, row > 0.5);
    };
    const PipPattern& pattern = pipPattern(rank);
    // Each side row gives a pair of pips. The seven has three side rows (six pips) and one centre
    // pip at 0.25.
    for (qreal row : pattern.sideRows) {
        paintAt(0, row);
        paintAt(1, row);
    }
    for (qreal row : pattern.centreRows)
        paintAt(0.5, row);
}

// The ace of spades gets a larger pip framed by a double-ringed oval, when there is room for it.
void paintAcePip(QPainter& painter, const FaceLayout& layout, int suit)
{
    const QPointF centre = QRectF(QPointF(0, 0), layout.card).center();
    const bool ornate = suit == CardArt::Spades;
    // The spade is drawn 10% larger than the other aces. The rings below scale from that enlarged
    // size.
    const QSizeF size = layout.acePip * (ornate ? 1.1 : 1.0);
    paintPip(painter, suit, centre, size, false);
    // Below 30 pixels of width the rings would be too fine to show, so small spades get only the
    // plain pip.
    if (!ornate || size.width() < 30)
        return;
    // Ring weights follow the pip width. A width of 45 gives a line unit of 1, a 1.5 pen for the
    // inner ring and a 0.6 pen for the outer ring, which lies 2.5 units further out.
    const qreal lineWidth = size.width() / 45;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FacePalette::suitInk(suit), lineWidth * 1.5));
    painter.drawEllipse(centre, size.width() * 0.68, size.height() * 0.66);
    painter.setPen(QPen(FacePalette::suitInk(suit), lineWidth * 0.6));
    painter.drawEllipse(
        centre, size.width() * 0.68 + lineWidth * 2.5, size.height() * 0.66 + lineWidth * 2.5);
}

} // namespace

void CardArt::paintFace(QPainter& painter, QSizeF size, int card)
{
    // Card 4 gives rank 1 (the two) and suit 0, and card 51 gives rank 12 and suit 3.
    const int rank = card / 4, suit = card % 4;
    const FaceLayout layout(size);
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip); // tiny cards lack room for all
    paintBlankCard(painter, layout);
    if (rank == Ace)
        paintAcePip(painter, layout, suit);
    else if (rank <= Ten)
        paintNumberPips(painter, layout, rank, suit);
    else
        paintCourtPanel(painter, layout.courtPanel, rank, suit);
    // The indices are painted after the centre art, so they lie on top wherever the two meet on a
    // small card.
    paintBothIndices(painter, layout, rank, suit);
    painter.restore();
}
