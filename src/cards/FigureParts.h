#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>

class QPainter;

// The body of a court card's half figure, drawn in a box one unit wide (x from -0.5 to 0.5) and
// 1.25 units tall (y downwards from 0 to the panel's middle line at 1.25), outlined with the
// current pen. Painted back to front: hair, robe, its trimmings, head, beard, features.
namespace FigureParts {
QPen outlinePen(qreal unitInPixels);

// Heads are drawn large, as on card portraits: the head and everything on it are designed around
// (0, 0.56) at natural size; while a HeadScope is alive they are enlarged and set a little lower.
class HeadScope {
public:
    explicit HeadScope(QPainter& painter);
    ~HeadScope();
    HeadScope(const HeadScope&) = delete;
    HeadScope& operator=(const HeadScope&) = delete;

private:
    QPainter& painter;
};

QPainterPath shortHair(); // head coordinates
QPainterPath longHair(); // head coordinates
void paintHair(QPainter& painter, const QPainterPath& hair, const QColor& colour);
void paintRobe(QPainter& painter, const QColor& colour);
void paintRoyalMantle(QPainter& painter);
void paintGownTrim(QPainter& painter);
void paintTunicLacing(QPainter& painter);
void paintHead(QPainter& painter, const QColor& hairColour); // head coordinates
void paintBeard(QPainter& painter, const QColor& colour); // head coordinates
void paintFaceFeatures(QPainter& painter, bool rouged); // head coordinates
} // namespace FigureParts
