#include "options/OptionsDialog.h"

#include "cards/CardLibraryAccess.h"
#include "options/BackGridKeys.h"
#include "shared/Rounding.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// CardBacks::GridColumns cells across the dialog's width, the designs filling them row after row,
// a third of a cell below the tab strip.
void OptionsDialog::layOutThumbnails()
{
    const auto W = Rounding::toInt16(width() / double(CardBacks::GridColumns));
    const auto H = Rounding::toInt16(W * double(cardAspect));
    const auto M = Rounding::toInt16(H / 3.0);
    for (int row = 1; row <= CardBacks::Count; ++row) {
        const int k = (row - 1) % CardBacks::GridColumns, g = (row - 1) / CardBacks::GridColumns;
        BackDesign& cell = backs[row];
        cell.ThumbLeft = std::int16_t(W * k);
        cell.ThumbRight = std::int16_t(W * (k + 1) - 1);
        cell.ThumbTop = std::int16_t(M + H * g);
        cell.ThumbBottom = std::int16_t(M + H * (g + 1) - 1);
    }
    backGridKeys->coverCells();
}

// Each design at the size of the cards on the table, from its cell's top-left corner: smaller
// cards leave part of the cell empty, larger ones overlap their neighbours.
void OptionsDialog::DrawCardBacks()
{
    clearSurface();
    QPainter painter(&drawing);
    for (int row = 1; row <= CardBacks::Count; ++row)
        cdtDrawExt(&painter, backs[row].ThumbLeft, backs[row].ThumbTop, cardSize.width(), cardSize.height(),
            backs[row].BackCode, CardLibrary::BackMode, 65535);
}

void OptionsDialog::Form_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y)
{
    for (int row = 1; row <= CardBacks::Count; ++row) {
        const BackDesign& cell = backs[row];
        if (cell.ThumbLeft <= X && X <= cell.ThumbRight && cell.ThumbTop <= Y && Y <= cell.ThumbBottom)
            return chooseBack(row);
    }
}

void OptionsDialog::showBackName(const QString& name)
{
    backName = name;
    lblBackOfCardName->setText(shownBackName(name));
}

void OptionsDialog::chooseBack(int row)
{
    if (backName == backs[row].BackName)
        return;
    showBackName(backs[row].BackName);
    backGridKeys->announceChoice();
}

// Only presses on the dialog's bare surface choose; a press on a visible control is the control's.
void OptionsDialog::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (childAt(at.toPoint()))
        return;
    Form_MouseDown(int(event->button()), int(event->modifiers()), float(at.x()), float(at.y()));
}
