#pragma once

#include <QWidget>

class TableCanvas;

// The green table on screen. It shows the canvas the game draws into and passes the window's
// events on; it holds no state of the game.
class TableWidget : public QWidget {
    Q_OBJECT
public:
    TableWidget(TableCanvas& canvas, QWidget* parent);

signals:
    // The drawing area changed size or screen: the canvas must be drawn anew.
    void resized();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void focusGained();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TableCanvas& canvas;
};
