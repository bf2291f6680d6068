#include "ui/TableWidget.h"

#include "cards/CardLibraryAccess.h"
#include "rules/CardTable.h"
#include "ui/TableAccessibility.h"
#include "rules/TableCursor.h"
#include "ui/TablePicture.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TableWidget::TableWidget(const CardTable& table, QWidget* parent)
    : QWidget((installTableAccessibility(), parent))
    , cards(table)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Table", "The accessible name of the area where the cards lie"));
}

QRect TableWidget::slotRect(int slot) const
{
    return grid.slotRect(slot);
}

void TableWidget::setCardAspect(float aspect)
{
    cardAspect = aspect;
    grid.layOut(size(), cardAspect);
    emit cardSizeChanged(grid.cardSize());
}

void TableWidget::showSlot(int slot)
{
    if (cards.isPresent(slot))
        backsDrawn.at(slot) = back;
    tableChanged(slotRect(slot));
}

void TableWidget::redrawCards(bool wholeTable)
{
    QRect drawn;
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        if (cards.isPresent(slot)) {
            backsDrawn.at(slot) = back;
            drawn |= slotRect(slot);
        }
    tableChanged(wholeTable ? rect() : drawn);
}

void TableWidget::tableChanged(const QRect& area)
{
    if (marked && !cards.isPresent(marked))
        setMark(TableCursor::nearestPresent(cards, marked));
    update(area & rect());
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
}

void TableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    TablePicture::paint(painter, cards, grid, backsDrawn, event->rect());
    if (marked)
        paintMark(painter);
}

// The cards touch, so the frame lies on the slot's edge: as far into the marked card as it shows
// only its outline and paper, and as far out over the green or the neighbouring cards' edges. What
// is printed on the cards stays readable. Orange stands out on the paper, on the green and on the
// card backs.
int TableWidget::markReach() const
{
    const QRect slot = slotRect(marked);
    return CardLibrary::plainEdge(slot.width(), slot.height());
}

QRect TableWidget::markArea() const
{
    const int reach = markReach();
    return slotRect(marked).adjusted(-reach, -reach, reach, reach);
}

void TableWidget::paintMark(QPainter& painter) const
{
    const int reach = markReach();
    QPainterPath frame;
    frame.addRect(markArea());
    frame.addRect(slotRect(marked).adjusted(reach, reach, -reach, -reach));
    painter.fillPath(frame, QColor(255, 140, 0));
}

void TableWidget::resizeEvent(QResizeEvent*)
{
    grid.layOut(size(), cardAspect);
    emit cardSizeChanged(grid.cardSize());
    redrawCards(true);
}

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    setMark(0);
    if (const int slot = grid.slotAt(cards, event->position()))
        emit cardPressed(slot);
}

void TableWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        moveMark(event->key());
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (marked)
            emit cardPressed(marked);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TableWidget::moveMark(int key)
{
    using TableCursor::Move;
    if (!marked && key != Qt::Key_End) {
        setMark(TableCursor::move(cards, 1, Move::First));
        return;
    }
    const Move direction = key == Qt::Key_Left ? Move::Left
        : key == Qt::Key_Right                 ? Move::Right
        : key == Qt::Key_Up                    ? Move::Up
        : key == Qt::Key_Down                  ? Move::Down
        : key == Qt::Key_Home                  ? Move::First
                                               : Move::Last;
    setMark(TableCursor::move(cards, marked ? marked : 1, direction));
}

void TableWidget::setMark(int slot)
{
    if (slot == marked)
        return;
    if (marked)
        update(markArea());
    marked = slot;
    if (marked) {
        update(markArea());
        announceMark();
    }
}

void TableWidget::announceMark() const
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent focus(const_cast<TableWidget*>(this), QAccessible::Focus);
    focus.setChild(presentSlotIndex(cards, marked));
    QAccessible::updateAccessibility(&focus);
}

// The window activated again, a click, Tab or a shortcut bring the focus to the table. A menu or
// popup closing only hands back the focus the table already had, so it is no gain of focus.
bool TableWidget::isRealFocusGain(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

// The table's first focus comes with the window's first activation: as it opens under a window
// manager, and without one only at the player's first click into it. When that click opens a menu,
// the activation is held back until the menu closes and then arrives like a return from another
// program. Either way it is the window opening, not a return to the game.
void TableWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const bool returning = hadFocus;
    hadFocus = true;
    if (returning && isRealFocusGain(event->reason()))
        emit focusGained();
}
