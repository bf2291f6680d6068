#include "options/BackGridKeys.h"

#include "options/BackGridAccessibility.h"
#include "options/OptionsDialog.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

const QColor MarkColour(255, 214, 0);

} // namespace

BackGridKeys::BackGridKeys(OptionsDialog& dialog)
    : QWidget((installBackGridAccessibility(), &dialog))
    , options(dialog)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It frames the thumbnails, which are pictures of cards: never mirrored.
    setProperty("keepsDesignPlace", true);
    setAccessibleName(tr("Card back designs"));
    setAccessibleDescription(tr("Use the arrow keys to choose a design"));
    hide();
}

void BackGridKeys::coverCells()
{
    const CardBacks& backs = options.cardBacks();
    setGeometry(QRect(QPoint(backs[1].ThumbLeft, backs[1].ThumbTop),
        QPoint(backs[CardBacks::Count].ThumbRight, backs[CardBacks::Count].ThumbBottom)));
}

int BackGridKeys::chosenRow() const
{
    const CardBacks& backs = options.cardBacks();
    for (int row = 1; row <= CardBacks::Count; ++row)
        if (backs[row].BackName == options.chosenBackName())
            return row;
    return 1;
}

QRect BackGridKeys::cellRect(int row) const
{
    const BackDesign& cell = options.cardBacks()[row];
    return QRect(QPoint(cell.ThumbLeft, cell.ThumbTop), QPoint(cell.ThumbRight, cell.ThumbBottom));
}

void BackGridKeys::announceChoice()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(chosenRow() - 1);
    QAccessible::updateAccessibility(&selection);
    announceFocus();
}

void BackGridKeys::announceFocus()
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(chosenRow() - 1);
    QAccessible::updateAccessibility(&focus);
}

// A thumbnail is drawn at the table's card size from its cell's top-left corner: smaller than the
// cell, it fills only part of it; larger, the designs drawn after it cover all but the cell.
QRect BackGridKeys::markRect() const
{
    const QRect cellArea = cellRect(chosenRow());
    return QRect(cellArea.topLeft(), options.thumbnailSize()).intersected(cellArea);
}

void BackGridKeys::keyPressEvent(QKeyEvent* event)
{
    const int row = chosenRow() - 1;
    int column = row % CardBacks::GridColumns, line = row / CardBacks::GridColumns;
    switch (event->key()) {
    case Qt::Key_Left:
        column = std::max(0, column - 1);
        break;
    case Qt::Key_Right:
        column = std::min(CardBacks::GridColumns - 1, column + 1);
        break;
    case Qt::Key_Up:
        line = std::max(0, line - 1);
        break;
    case Qt::Key_Down:
        line = std::min(CardBacks::GridRows - 1, line + 1);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // The last grid row may be short: a move past its end stops at the last design.
    options.chooseBack(std::min(line * CardBacks::GridColumns + column + 1, CardBacks::Count));
    update();
}

void BackGridKeys::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    const QRect ring = markRect().translated(-pos()).adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(ring);
    painter.setPen(QPen(MarkColour, 1));
    painter.drawRect(ring);
}

// Coming to the grid, a screen reader says the chosen design, as it does at each arrow key.
void BackGridKeys::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    announceFocus();
    update();
}

void BackGridKeys::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
