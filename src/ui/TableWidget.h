#pragma once

#include "ui/TableLayout.h"
#include "ui/TablePicture.h"

#include <QWidget>

class CardTable;

// The green table on screen. It lays the grid out on its area, paints the table from the game's
// state and tells which card was pressed; it holds no state of the game. A face-down card shows
// the back design it was last drawn with. For play without a mouse it keeps a mark on one slot:
// the arrow keys, Home and End move it, Space and Enter press the marked card.
class TableWidget : public QWidget {
    Q_OBJECT
public:
    TableWidget(const CardTable& table, QWidget* parent);

    const CardTable& table() const { return cards; }
    const TableLayout& tableLayout() const { return grid; }
    // The card library's height divided by its width, which the layout keeps.
    void setCardAspect(float aspect);
    // The back design face-down cards are drawn with from their next drawing on.
    void setBack(int code) { back = code; }
    // The marked slot, or 0 while the mark is hidden.
    int markedSlot() const { return marked; }
    QRect slotRect(int slot) const;
    // Whether a focus event of this reason is a real gain of focus for the game.
    static bool isRealFocusGain(Qt::FocusReason reason);

    // A slot changed: its card was turned or taken off. A marked card that has left the table
    // hands the mark on to its nearest neighbour.
    void showSlot(int slot);
    // Every present card drawn again, with the current back design; `wholeTable` also the green.
    void redrawCards(bool wholeTable);

signals:
    // The table was laid out anew: the cards' size changed with the area.
    void cardSizeChanged(QSize size);
    // A present card was pressed with any mouse button, or with the keyboard.
    void cardPressed(int slot);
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
    enum class MarkMove { Focused, Silent };
    void setMark(int slot, MarkMove move = MarkMove::Focused);
    // How far the frame reaches into the marked slot and out of it, in pixels.
    int markReach() const;
    // The marked slot with the frame around its edge.
    QRect markArea() const;
    void paintMark(QPainter& painter) const;
    void announceMark() const;
    void tableChanged(const QRect& area);

    const CardTable& cards;
    TableLayout grid;
    TablePicture::BacksDrawn backsDrawn {};
    float cardAspect = 1;
    int back = 0;
    int marked = 0;
    bool hadFocus = false;
};
