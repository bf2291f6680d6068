/*
 * Builds the parts of a court figure as paths in unit coordinates, with x centred on 0 and y
 * growing downward to about 1.3. It fills them with the brush over whatever outline pen the caller
 * has set. Fills leave their brush set, and helpers that change the pen save and restore it. Later
 * fills cover earlier ones, so the order of calls decides the layering. HeadScope scales
 * everything painted during its life about the head.
 */
#include "cards/FigureParts.h"

#include "cards/FacePalette.h"

#include <QPainter>
#include <algorithm>

namespace {

const QColor Ermine { 0xff, 0xff, 0xff };

// The brush stays set after return, and the outline comes from the caller's pen.
void fill(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    painter.setBrush(colour);
    painter.drawPath(path);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// The line over the shoulders and round the back of the neck, from the left arm to the right.
void addShoulderLine(QPainterPath& path)
{
    // This starts with lineTo, so the path must already have a current point. From robe() it draws
    // the left edge up from 1.3; from ermineCollar(), which starts at this point, it draws a
    // zero-length line.
    path.lineTo(-0.46, 1.06);
    path.cubicTo(-0.45, 0.92, -0.34, 0.85, -0.18, 0.84);
    path.quadTo(0, 0.92, 0.18, 0.84);
    path.cubicTo(0.34, 0.85, 0.45, 0.92, 0.46, 1.06);
}

// Shoulders and chest, cut straight off below the panel's middle line.
QPainterPath robe()
{
    // The bottom at y 1.3 lies below the middle line that paintHalf clips at, so the cut edge is
    // never seen.
    QPainterPath path(QPointF(-0.47, 1.3));
    addShoulderLine(path);
    path.lineTo(0.47, 1.3);
    path.closeSubpath();
    return path;
}

// A white fur collar lying over the shoulders.
QPainterPath ermineCollar()
{
    QPainterPath path(QPointF(-0.46, 1.06));
    addShoulderLine(path);
    // After the shoulder line, the collar's inner edge is traced back from right to left, and
    // closeSubpath joins it to the start.
    path.lineTo(0.465, 1.16);
    path.cubicTo(0.42, 1.02, 0.3, 0.97, 0.12, 0.99);
    path.quadTo(0, 1.04, -0.12, 0.99);
    path.cubicTo(-0.3, 0.97, -0.42, 1.02, -0.465, 1.16);
    path.closeSubpath();
    return path;
}

QPainterPath neckline()
{
    QPainterPath path;
    // The neckline is an open V. Filling it closes it implicitly, while stroking it in
    // paintGownTrim leaves the top open.
    path.moveTo(-0.18, 0.84);
    path.lineTo(-0.11, 0.98);
    path.quadTo(0, 1.02, 0.11, 0.98);
    path.lineTo(0.18, 0.84);
    return path;
}

QPainterPath tunicCollar()
{
    QPainterPath path;
    path.moveTo(-0.18, 0.84);
    path.quadTo(0, 0.92, 0.18, 0.84);
    path.lineTo(0.15, 0.97);
    path.quadTo(0.04, 0.97, 0, 0.92);
    path.quadTo(-0.04, 0.97, -0.15, 0.97);
    path.closeSubpath();
    return path;
}

void paintSpots(QPainter& painter, std::initializer_list<QPointF> spots, QSizeF radii, const QColor& colour)
{
    // The spots have no outline. save and restore keep NoPen and the spot colour from reaching the
    // next part.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (QPointF spot : spots)
        painter.drawEllipse(spot, radii.width(), radii.height());
    painter.restore();
}

QPainterPath fringe()
{
    QPainterPath path;
    // The fringe runs over the forehead and back along a lower curve, making a crescent over the
    // top of the face ellipse, which spans y 0.395 to 0.725.
    path.moveTo(-0.142, 0.57);
    path.cubicTo(-0.15, 0.37, 0.15, 0.37, 0.142, 0.57);
    path.cubicTo(0.12, 0.47, -0.12, 0.47, -0.142, 0.57);
    path.closeSubpath();
    return path;
}

QPainterPath beard()
{
    QPainterPath path;
    // The beard starts at the face's sides (half-width 0.137) at y 0.57, reaches the chin at 0.88
    // and comes back up to 0.625 at the centre. The features are painted after it, so the mouth at
    // 0.655 sits on top.
    path.moveTo(-0.137, 0.57);
    path.cubicTo(-0.15, 0.72, -0.08, 0.84, 0, 0.88);
    path.cubicTo(0.08, 0.84, 0.15, 0.72, 0.137, 0.57);
    path.cubicTo(0.1, 0.64, 0.06, 0.62, 0, 0.625);
    path.cubicTo(-0.06, 0.62, -0.1, 0.64, -0.137, 0.57);
    path.closeSubpath();
    return path;
}

void paintEyes(QPainter& painter)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(FacePalette::Outline);
    // The pupils are filled without an outline. The brows are stroked afterwards with the caller's
    // pen.
    for (qreal side : { -1.0, 1.0 })
        painter.drawEllipse(QPointF(side * 0.052, 0.545), 0.019, 0.014);
    painter.restore();
    // With NoBrush, the curves are drawn as strokes only. A brush would fill each curve's chord
    // into a small shape.
    painter.setBrush(Qt::NoBrush);
    for (qreal side : { -1.0, 1.0 }) {
        QPainterPath brow;
        brow.moveTo(side * 0.085, 0.52);
        brow.quadTo(side * 0.055, 0.5, side * 0.025, 0.515);
        painter.drawPath(brow);
    }
}

void paintNoseAndMouth(QPainter& painter)
{
    QPainterPath nose;
    // The nose is an open two-segment stroke.
    nose.moveTo(0.006, 0.56);
    nose.lineTo(0.018, 0.605);
    nose.lineTo(-0.004, 0.61);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(nose);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x2a, 0x3a));
    painter.drawEllipse(QPointF(0, 0.655), 0.032, 0.013);
    painter.restore();
}

void paintCheeks(QPainter& painter)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // Alpha 0xa0 keeps the blush partly transparent over the skin.
    painter.setBrush(QColor(0xf0, 0x9a, 0x9a, 0xa0));
    for (qreal side : { -1.0, 1.0 })
        painter.drawEllipse(QPointF(side * 0.08, 0.615), 0.028, 0.022);
    painter.restore();
}

} // namespace

QPen FigureParts::outlinePen(qreal unitInPixels)
{
    // A width of 0.4 / unitInPixels comes to 0.4 pixels after scaling. Above about 28.6 pixels per
    // unit the 0.014 floor takes over, so at 40 pixels per unit the outline is 0.56 pixels wide.
    QPen pen(FacePalette::Outline, std::max(0.014, 0.4 / unitInPixels));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

FigureParts::HeadScope::HeadScope(QPainter& painter)
    : painter(painter)
{
    // Read from the last step back, a point at y 0.56 maps to 0.63 and everything grows 1.3 times
    // about it. The hair top at 0.37 lands at 0.383.
    constexpr qreal enlargement = 1.3;
    painter.save();
    painter.translate(0, 0.63);
    painter.scale(enlargement, enlargement);
    painter.translate(0, -0.56);
}

FigureParts::HeadScope::~HeadScope()
{
    // This pairs with the save in the constructor, so any pen or brush changes made inside the
    // scope are undone as well.
    painter.restore();
}

QPainterPath FigureParts::shortHair()
{
    QPainterPath path;
    path.moveTo(-0.16, 0.74);
    path.cubicTo(-0.21, 0.5, -0.17, 0.37, 0, 0.37);
    path.cubicTo(0.17, 0.37, 0.21, 0.5, 0.16, 0.74);
    path.quadTo(0, 0.78, -0.16, 0.74);
    path.closeSubpath();
    return path;
}

QPainterPath FigureParts::longHair()
{
    QPainterPath path;
    path.moveTo(0, 0.37);
    path.cubicTo(-0.2, 0.37, -0.23, 0.5, -0.21, 0.68);
    path.cubicTo(-0.2, 0.8, -0.27, 0.88, -0.25, 0.98);
    path.lineTo(0.25, 0.98);
    path.cubicTo(0.27, 0.88, 0.2, 0.8, 0.21, 0.68);
    path.cubicTo(0.23, 0.5, 0.2, 0.37, 0, 0.37);
    path.closeSubpath();
    return path;
}

void FigureParts::paintHair(QPainter& painter, const QPainterPath& hair, const QColor& colour)
{
    fill(painter, hair, colour);
}

void FigureParts::paintRobe(QPainter& painter, const QColor& colour)
{
    fill(painter, robe(), colour);
}

// An ermine collar and a jewelled gold band down the front of the robe.
void FigureParts::paintRoyalMantle(QPainter& painter)
{
    painter.setBrush(FacePalette::Gold);
    // The band runs from y 0.95 to 1.35 and is outlined with the caller's pen. The collar painted
    // next covers its top.
    painter.drawRect(QRectF(-0.05, 0.95, 0.1, 0.4));
    paintSpots(painter, { { 0, 1.1 }, { 0, 1.22 } }, { 0.022, 0.022 }, FacePalette::Red);
    fill(painter, ermineCollar(), Ermine);
    paintSpots(painter,
        { { -0.38, 1.0 }, { -0.26, 0.93 }, { -0.13, 0.93 }, { 0.13, 0.93 }, { 0.26, 0.93 }, { 0.38, 1.0 } },
        { 0.014, 0.024 }, FacePalette::Black);
}

// A low neckline edged in gold with a beaded necklace, and gold dots scattered over the gown.
void FigureParts::paintGownTrim(QPainter& painter)
{
    fill(painter, neckline(), FacePalette::Skin);
    painter.save();
    // The gold edge is 2.5 times the current outline width. The pen is restored so the beads keep
    // the plain outline.
    painter.setPen(QPen(FacePalette::Gold, painter.pen().widthF() * 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(neckline());
    painter.restore();
    painter.setBrush(FacePalette::Gold);
    for (int bead = -3; bead <= 3; ++bead)
        painter.drawEllipse(QPointF(bead * 0.03, 0.925 - 0.004 * bead * bead), 0.013, 0.013);
    painter.setBrush(FacePalette::Red);
    painter.drawEllipse(QPointF(0, 0.96), 0.02, 0.024);
    paintSpots(painter, { { -0.3, 1.02 }, { 0.3, 1.02 }, { -0.2, 1.17 }, { 0.2, 1.17 }, { 0, 1.12 } },
        { 0.025, 0.025 }, FacePalette::Gold);
}

void FigureParts::paintTunicLacing(QPainter& painter)
{
    painter.drawLine(QPointF(0, 0.92), QPointF(0, 1.3));
    painter.setBrush(FacePalette::Gold);
    // The loop gives eyelets at y 1.02, 1.11 and 1.20; the next step, 1.29, ends it.
    for (qreal y = 1.02; y < 1.25; y += 0.09)
        painter.drawEllipse(QPointF(0, y), 0.018, 0.018);
    // The collar is painted last, so it covers the top of the lacing line at 0.92.
    fill(painter, tunicCollar(), FacePalette::Lace);
}

void FigureParts::paintHead(QPainter& painter, const QColor& hairColour)
{
    // Skin goes on first and the fringe over it, so the hair overlaps the forehead.
    fill(painter, ellipse(QPointF(0, 0.56), 0.137, 0.165), FacePalette::Skin);
    fill(painter, fringe(), hairColour);
}

void FigureParts::paintBeard(QPainter& painter, const QColor& colour)
{
    fill(painter, beard(), colour);
}

void FigureParts::paintFaceFeatures(QPainter& painter, bool rouged)
{
    // The cheeks are painted before the eyes, nose and mouth, so those features lie over the
    // blush.
    if (rouged)
        paintCheeks(painter);
    paintEyes(painter);
    paintNoseAndMouth(painter);
}
