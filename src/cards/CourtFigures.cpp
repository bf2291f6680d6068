/*
 * Paints the centre panel of a court card as a double-ended picture. paintCourtPanel fills the
 * panel's paper, clips to it and paints one half: a half figure and a corner pip, cut off at the
 * middle line. It then turns the painter half a turn about the panel's centre and paints the same
 * half again, which lands in the lower half. The frame and middle line are drawn last, after the
 * painter is restored. Each figure is built from FigureParts and Regalia in unit coordinates,
 * painted back to front, with later parts covering earlier ones.
 */
#include "cards/CourtFigures.h"

#include "cards/FacePalette.h"
#include "cards/FigureParts.h"
#include "cards/Regalia.h"
#include "cards/SuitShapes.h"

#include <QPainter>
#include <algorithm>

namespace {

// These match card / 4 for cards 40 to 51. paintHalfFigure treats any rank other than King or
// Queen as a Jack.
enum CourtRank { Jack = 10, Queen = 11, King = 12 };

const QColor PanelPaper { 0xfb, 0xf3, 0xe2 };

// The half figure is drawn in a box one unit wide and HalfHeight tall, standing on the panel's
// middle line.
constexpr qreal HalfHeight = 1.25;

void paintKing(QPainter& painter)
{
    using namespace FigureParts;
    const QColor hair(0x6b, 0x4a, 0x2f);
    paintRobe(painter, QColor(0xb0, 0x1c, 0x30));
    paintRoyalMantle(painter);
    Regalia::paintSceptre(painter);
    // The scope lasts to the end of the function, so hair, head, beard, features and crown are
    // enlarged. The robe, mantle and sceptre before it are drawn at unit scale.
    HeadScope head(painter);
    paintHair(painter, shortHair(), hair);
    paintHead(painter, hair);
    paintBeard(painter, hair);
    paintFaceFeatures(painter, false);
    Regalia::paintCrown(painter);
}

void paintQueen(QPainter& painter)
{
    using namespace FigureParts;
    const QColor hair(0x9a, 0x45, 0x1c);
    {
        HeadScope head(painter);
        paintHair(painter, longHair(), hair);
    }
    paintRobe(painter, QColor(0x24, 0x52, 0xb0));
    paintGownTrim(painter);
    Regalia::paintRose(painter);
    HeadScope head(painter);
    paintHead(painter, hair);
    paintFaceFeatures(painter, true);
    Regalia::paintTiara(painter);
}

void paintJack(QPainter& painter)
{
    using namespace FigureParts;
    const QColor hair(0xc8, 0x8a, 0x3a);
    paintRobe(painter, QColor(0x2a, 0x7a, 0x45));
    paintTunicLacing(painter);
    Regalia::paintHalberd(painter);
    HeadScope head(painter);
    paintHair(painter, shortHair(), hair);
    paintHead(painter, hair);
    paintFaceFeatures(painter, false);
    Regalia::paintFeatheredCap(painter);
}

void paintHalfFigure(QPainter& painter, const QRectF& panel, int rank)
{
    // The unit is the smaller of the panel's width and half its height over HalfHeight. A 40 x 80
    // panel gives min(40, 32) = 32 pixels per unit.
    const qreal scale = std::min(panel.width(), panel.height() / 2 / HalfHeight);
    painter.save();
    // The origin sits HalfHeight units above the middle line and centred across the panel, so the
    // figure's box spans x from -0.5 to 0.5 and ends on the middle line.
    painter.translate(panel.center().x(), panel.center().y() - HalfHeight * scale);
    painter.scale(scale, scale);
    // The unit size is passed on so the outline pen can be set in unit coordinates after the
    // scale.
    painter.setPen(FigureParts::outlinePen(scale));
    if (rank == King)
        paintKing(painter);
    else if (rank == Queen)
        paintQueen(painter);
    else
        paintJack(painter);
    painter.restore();
}

// A suit symbol in the upper-left corner of the panel, when the panel is wide enough to spare room.
void paintPanelPip(QPainter& painter, const QRectF& panel, int suit)
{
    // Panels narrower than 36 pixels get no corner pip. At 40 wide the pip would be 6 x 6.72 with
    // a 2-pixel margin.
    if (panel.width() < 36)
        return;
    const qreal width = panel.width() * 0.15, margin = panel.width() * 0.05;
    const QRectF box(panel.topLeft() + QPointF(margin, margin), QSizeF(width, width * 1.12));
    painter.fillPath(CardArt::suitPath(suit, box), FacePalette::suitInk(suit));
}

// One end of the double-ended picture, kept to its own half of the panel.
void paintHalf(QPainter& painter, const QRectF& panel, int rank, int suit)
{
    painter.save();
    // The robe reaches y 1.3, past HalfHeight, so this clip cuts it at the middle line. In the
    // turned pass the same rectangle covers the lower half.
    painter.setClipRect(
        QRectF(panel.topLeft(), QPointF(panel.right(), panel.center().y())), Qt::IntersectClip);
    paintHalfFigure(painter, panel, rank);
    paintPanelPip(painter, panel, suit);
    painter.restore();
}

void paintFrame(QPainter& painter, const QRectF& panel, int suit)
{
    // The frame's line weight grows with the panel but never drops below 0.9. A 220-pixel panel
    // gets a 2-pixel line.
    const qreal lineWidth = std::max(0.9, panel.width() / 110);
    painter.setPen(QPen(FacePalette::suitInk(suit), lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel);
    painter.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
}

} // namespace

void CardArt::paintCourtPanel(QPainter& painter, const QRectF& panel, int rank, int suit)
{
    // A panel with no area, as on very small cards, gets nothing painted.
    if (panel.width() <= 0 || panel.height() <= 0)
        return;
    painter.save();
    painter.fillRect(panel, PanelPaper);
    painter.setClipRect(panel, Qt::IntersectClip);
    paintHalf(painter, panel, rank, suit);
    // Turning about the panel's centre maps the upper half onto the lower half, so the second
    // paintHalf draws the upside-down end.
    painter.translate(panel.center());
    painter.rotate(180);
    painter.translate(-panel.center());
    paintHalf(painter, panel, rank, suit);
    painter.restore();
    // The frame is drawn after restore, unturned and outside the panel clip, so the outer half of
    // its stroke shows beyond the panel's edge.
    paintFrame(painter, panel, suit);
}
