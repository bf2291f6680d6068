#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

class QPainter;

// Drawing helpers shared by the card back designs. Designs draw in design units: a box of
// Width x Height units, scaled uniformly to fit the back's panel and centred in it, so that every
// design keeps its proportions at any card size.
namespace BackCanvas {
constexpr qreal Width = 100;
constexpr qreal Height = 140;

// Switches the painter to design units and returns the whole panel in design units: the box
// itself, plus a strip on two opposite sides when the panel's aspect differs from the box's.
QRectF enterDesignUnits(QPainter& painter, const QRectF& panel);

QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom);
QPen roundPen(const QColor& colour, qreal width);

// The point at `distance` from `centre` in the direction `degrees` (0 = right, 90 = down).
QPointF polar(QPointF centre, qreal distance, qreal degrees);

// A pointed leaf from `base` to `tip`, `width` across at its middle.
QPainterPath leafPath(QPointF base, QPointF tip, qreal width);
QPainterPath starPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points);
} // namespace BackCanvas
