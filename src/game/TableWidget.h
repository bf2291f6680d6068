#pragma once

#include "game/TableChanges.h"

#include <QWidget>

class CardTable;

// The green table on screen. It paints the table from the game's state, puts every change the
// rules report on screen at once and passes the window's events on; it holds no state of the
// game. For play without a mouse it keeps a mark on one slot: the arrow keys, Home and End move
// it, Space and Enter press the marked card.
class TableWidget : public QWidget, public TableChanges {
    Q_OBJECT
public:
    TableWidget(const CardTable& table, QWidget* parent);

    const CardTable& table() const { return cards; }
    // The marked slot, or 0 while the mark is hidden.
    int markedSlot() const { return marked; }
    QRect slotRect(int slot) const;
    // Whether a focus event of this reason is a real gain of focus for the game.
    static bool isRealFocusGain(Qt::FocusReason reason);

    // TableChanges: a synchronous repaint of the area. A marked card that has left the table
    // hands the mark on to its nearest neighbour.
    void tableChanged(const QRect& area) override;

signals:
    // The drawing area changed size: the table must be laid out and drawn anew.
    void resized();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // The table gained the focus back for real: not for the first time, and not merely back from
    // a menu or popup.
    void focusGained();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void moveMark(int key);
    void setMark(int slot);
    // How far the frame reaches into the marked slot and out of it, in pixels.
    int markReach() const;
    // The marked slot with the frame around its edge.
    QRect markArea() const;
    void paintMark(QPainter& painter) const;
    void announceMark() const;

    const CardTable& cards;
    int marked = 0;
    bool hadFocus = false;
};
