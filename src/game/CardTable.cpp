/*
 * Holds the 52 card slots at indices 1..52 and fills them with a shuffled deck. It fits a grid of
 * cards of the shared aspect into the drawing area and records which back design each slot was
 * last drawn with. Changed rectangles are reported to a TableChanges view rather than painted
 * here. LayOutTable needs the drawing area to be set first, and DrawPlayTable runs it before it
 * reports anything.
 */
#include "game/CardTable.h"

#include "game/TableChanges.h"
#include "shared/CommonVariables.h"
#include "shared/RandomSource.h"
#include "shared/Rounding.h"

#include <QRect>
#include <QString>
#include <cmath>
#include <stdexcept>

namespace {

std::int32_t floorDiv(std::int64_t numerator, std::int64_t denominator)
{
    // The division is done in floating point and floored, so a negative numerator rounds down: -3
    // / 2 gives -2. This matters when the grid is wider than the area.
    return std::int32_t(std::floor(double(numerator) / double(denominator)));
}

using SlotCellTable = std::array<GridCell, CardTable::SlotCount + 1>; // row 0 is never used

// Built while compiling: a grid shape with more or fewer used cells than slots stops the build.
constexpr SlotCellTable slotCellTable()
{
    SlotCellTable cells {};
    int slot = 0;
    for (int row = 0; row < CardTable::GridRows; ++row)
        for (int column = 0; column < CardTable::GridColumns; ++column)
            if (CardTable::isUsedCell(row, column) && ++slot <= CardTable::SlotCount)
                cells[slot] = { row, column };
    if (slot != CardTable::SlotCount)
        throw std::logic_error("the grid needs one used cell for every slot");
    return cells;
}

// Being constexpr, the table is built during compilation, and the throw turns a mismatch into a
// build error.
constexpr SlotCellTable SlotCells = slotCellTable();

} // namespace

CardTable::CardTable(CommonVariables& shared, RandomSource& random)
    : shared(shared)
    , random(random)
{
}

GridCell CardTable::cellOf(int slot)
{
    // Any slot outside 0..52 throws std::out_of_range, and slot 0 yields the unused entry {0, 0}.
    return SlotCells.at(slot);
}

int CardTable::slotAt(int row, int column)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (SlotCells[slot].row == row && SlotCells[slot].column == column)
            return slot;
    return 0;
}

int CardTable::countFaceUpPresent() const
{
    int count = 0;
    for (int slot = 1; slot <= SlotCount; ++slot)
        count += isFaceUpAndPresent(slot) ? 1 : 0;
    return count;
}

bool CardTable::anyPresent() const
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (isPresent(slot))
            return true;
    return false;
}

void CardTable::ShuffleTheDeck()
{
    // The generator is reseeded from the clock on every shuffle.
    random.reseedFromClock();
    for (int i = 1; i <= SlotCount; ++i) {
        rows[i].CardFace = -1;
        while (rows[i].CardFace < 0) {
            // If an earlier slot already holds the drawn card, the slot is reset to -1 and draws
            // again, so every slot ends up with a different card.
            rows[i].CardFace = random.nextIndex(SlotCount);
            for (int j = 1; j < i; ++j)
                if (rows[j].CardFace == rows[i].CardFace)
                    rows[i].CardFace = -1;
        }
    }
    for (int i = 1; i <= SlotCount; ++i)
        rows[i].CardRank = rows[i].CardFace / 4;
}

void CardTable::ResetCardStates()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        CardSlot& s = rows[slot];
        s.DrawMode = FaceDown;
        s.Removed = 0;
        s.Unseen = 1;
    }
}

void CardTable::LayOutTable()
{
    const std::int64_t W = drawingArea.width();
    const std::int64_t H = drawingArea.height();
    // The areas outgrow 16 bits on large windows, so both are held and compared in 64 bits.
    const std::int32_t a = floorDiv(H, GridRows);
    const float b = float(a) / shared.CardAspect;
    // a and b are the card's height and width when the rows fill the height; c and d are the width
    // and height when the columns fill the width. The smaller area is the one that fits both ways.
    // For example, with 1000 by 600 and aspect 1.4: a = 100, b is about 71.4, area 7143; c = 100,
    // d = 140, area 14000. The first is chosen, so cards are 71 by 100 and left is (1000 - 710) /
    // 2 = 145.
    const std::int64_t areaA = Rounding::toInt64(double(a) * double(b));
    const std::int32_t c = floorDiv(W, GridColumns);
    const float d = float(c) * shared.CardAspect;
    const std::int64_t areaB = Rounding::toInt64(double(c) * double(d));
    if (areaA < areaB) {
        shared.CardHeight = a;
        shared.CardWidth = Rounding::toInt32(b);
    } else {
        shared.CardWidth = c;
        shared.CardHeight = Rounding::toInt32(d);
    }
    const std::int32_t left = floorDiv(W - std::int64_t(GridColumns) * shared.CardWidth, 2);
    const std::int32_t top = floorDiv(H - std::int64_t(GridRows) * shared.CardHeight, 2);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const GridCell cell = cellOf(slot);
        CardSlot& s = rows[slot];
        s.SlotLeft = left + shared.CardWidth * cell.column;
        // The minus one makes the right and bottom edges inclusive, so neighbouring slots never
        // share a pixel.
        s.SlotRight = left + shared.CardWidth * (cell.column + 1) - 1;
        s.SlotTop = top + shared.CardHeight * cell.row;
        s.SlotBottom = top + shared.CardHeight * (cell.row + 1) - 1;
    }
}

// "Clear" repaints the whole area; otherwise only the present cards are drawn again.
void CardTable::DrawPlayTable(const QString& sFunction)
{
    LayOutTable();
    QRect drawn;
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (rows[slot].Removed == 0) {
            // Each present slot remembers the current back, so a face-down card is painted with
            // the design that was current when it was drawn.
            backDrawn[slot] = shared.CardBack;
            drawn |= slotArea(slot);
        }
    // When no card is present and the argument is not "Clear", the union is empty and report sends
    // nothing.
    report(sFunction == QLatin1String("Clear") ? QRect(QPoint(0, 0), drawingArea) : drawn);
}

QRect CardTable::slotArea(int slot) const
{
    const CardSlot& s = rows.at(slot);
    return QRect(s.SlotLeft, s.SlotTop, shared.CardWidth, shared.CardHeight);
}

std::int32_t CardTable::shownCard(int slot) const
{
    const CardSlot& s = rows.at(slot);
    return s.DrawMode == FaceDown ? backDrawn.at(slot) : s.CardFace;
}

void CardTable::drawSlot(int slot)
{
    // The back is recorded even for a face-up card, so it shows that back once it is hidden.
    backDrawn.at(slot) = shared.CardBack;
    report(slotArea(slot));
}

void CardTable::report(const QRect& area) const
{
    const QRect visible = area & QRect(QPoint(0, 0), drawingArea);
    // The area is clipped to the drawing area, and nothing is sent when no view is set or nothing
    // visible changed.
    if (changes && !visible.isEmpty())
        changes->tableChanged(visible);
}

void CardTable::ShowCard(std::int16_t Card)
{
    rows.at(Card).DrawMode = FaceUp;
    // Only turning a card up marks it as seen; HideCard leaves Unseen as it is.
    rows.at(Card).Unseen = 0;
    drawSlot(Card);
}

void CardTable::HideCard(std::int16_t Card)
{
    rows.at(Card).DrawMode = FaceDown;
    drawSlot(Card);
}

// The slot's area becomes bare table; the box covers the slot exactly, so the neighbouring cards'
// edges stay.
void CardTable::RemoveCard(std::int16_t Card)
{
    rows.at(Card).Removed = 1;
    // backDrawn is left unchanged, since a removed slot is not painted as a card.
    report(slotArea(Card));
}

void CardTable::LocateCard(float X, float Y, std::int16_t& Card, bool& CardFound) const
{
    CardFound = false;
    // When nothing is hit, Card is left at SlotCount + 1. Slots do not overlap, so the first hit
    // is the only one, and removed slots are passed over.
    for (Card = 1; Card <= SlotCount; ++Card) {
        const CardSlot& s = rows[Card];
        const bool hit = s.SlotLeft <= X && X <= s.SlotRight && s.SlotTop <= Y && Y <= s.SlotBottom;
        if (hit && s.Removed == 0) {
            CardFound = true;
            return;
        }
    }
}
