/*
 * Shows the canvas's image on the widget and turns the widget's events into signals for the game.
 */
#include "game/TableWidget.h"

#include "game/TableCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TableWidget::TableWidget(TableCanvas& canvas, QWidget* parent)
    : QWidget(parent)
    , canvas(canvas)
{
    // Every paint covers its area, either with the image alone or with background beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // This uses repaint rather than update, so a change is on screen before any wait that follows.
    canvas.changed = [this](const QRect& area) { repaint(area); };
}

void TableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A canvas out of step with the widget is shown over background, and resized is queued so the
    // new layout happens after this paint.
    if (canvas.devicePixelRatio() != devicePixelRatioF() || canvas.size() != size()) {
        // Moved to a screen of another pixel ratio: show what there is and draw it anew shortly.
        painter.fillRect(event->rect(), TableCanvas::BackColor);
        QMetaObject::invokeMethod(this, &TableWidget::resized, Qt::QueuedConnection);
    }
    painter.drawImage(QPoint(0, 0), canvas.picture());
}

void TableWidget::resizeEvent(QResizeEvent*)
{
    emit resized();
}

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers(), event->position());
}

void TableWidget::focusInEvent(QFocusEvent* event)
{
    // The base handler runs before the signal.
    QWidget::focusInEvent(event);
    emit focusGained();
}
