#include "options/BackGridKeys.h"

#include "options/OptionsDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

const QColor MarkColour(255, 214, 0);

} // namespace

BackGridKeys::BackGridKeys(OptionsDialog& dialog)
    : QWidget(&dialog)
    , dialog(dialog)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Card back designs"));
    setAccessibleDescription(tr("Use the arrow keys to choose a design"));
    hide();
}

void BackGridKeys::coverCells()
{
    const CardBacks& backs = dialog.cardBacks();
    setGeometry(QRect(QPoint(backs[1].ThumbLeft, backs[1].ThumbTop),
        QPoint(backs[CardBacks::Count].ThumbRight, backs[CardBacks::Count].ThumbBottom)));
}

int BackGridKeys::chosenRow() const
{
    const CardBacks& backs = dialog.cardBacks();
    for (int row = 1; row <= CardBacks::Count; ++row)
        if (backs[row].BackName == dialog.chosenBackName())
            return row;
    return 1;
}

// A thumbnail is drawn at the table's card size from its cell's top-left corner: smaller than the
// cell, it fills only part of it; larger, the designs drawn after it cover all but the cell.
QRect BackGridKeys::markRect() const
{
    const BackDesign& cell = dialog.cardBacks()[chosenRow()];
    const QRect cellArea(QPoint(cell.ThumbLeft, cell.ThumbTop), QPoint(cell.ThumbRight, cell.ThumbBottom));
    return QRect(cellArea.topLeft(), dialog.thumbnailSize()).intersected(cellArea);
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
    dialog.chooseBack(std::min(line * CardBacks::GridColumns + column + 1, CardBacks::Count));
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

void BackGridKeys::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void BackGridKeys::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
