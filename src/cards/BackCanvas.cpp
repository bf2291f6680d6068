/*
 * Implements the transform into design units and the small geometric helpers that the back designs
 * draw with. Each helper returns a value built only from its arguments, except enterDesignUnits,
 * which changes the painter's transform and leaves it changed for the caller.
 */
#include "cards/BackCanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

QRectF BackCanvas::enterDesignUnits(QPainter& painter, const QRectF& panel)
{
    // The smaller ratio makes the whole box fit: a 200 x 200 panel gives scale 200 / 140 ≈ 1.43,
    // and the returned rect is 140 x 140 units starting at x = -20, y = 0.
    const qreal scale = std::min(panel.width() / Width, panel.height() / Height);
    painter.translate(panel.center());
    painter.scale(scale, scale);
    painter.translate(-Width / 2, -Height / 2);
    const QSizeF size = panel.size() / scale;
    return QRectF(QPointF((Width - size.width()) / 2, (Height - size.height()) / 2), size);
}

QLinearGradient BackCanvas::verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QPen BackCanvas::roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPointF BackCanvas::polar(QPointF centre, qreal distance, qreal degrees)
{
    const qreal radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(radians), std::sin(radians)) * distance;
}

QPainterPath BackCanvas::leafPath(QPointF base, QPointF tip, qreal width)
{
    const QPointF along = tip - base;
    // Two cubic curves whose control points sit 2/3 of the width out bulge exactly width / 2.
    const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y()) * width * 2 / 3;
    QPainterPath leaf(base);
    leaf.cubicTo(base + along * 0.25 + across, base + along * 0.7 + across, tip);
    leaf.cubicTo(base + along * 0.7 - across, base + along * 0.25 - across, base);
    return leaf;
}

QPainterPath BackCanvas::starPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points)
{
    QPainterPath star;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Corners alternate between the outer and inner radius, 180 / points degrees apart,
        // starting straight up at -90; five points give ten corners 36 degrees apart.
        const qreal radius = corner % 2 ? innerRadius : outerRadius;
        const QPointF at = polar(centre, radius, -90 + corner * 180.0 / points);
        if (corner == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}
