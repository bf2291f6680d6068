/*
 * Keeps the 52 card slots, deals them by a fresh shuffle and tracks whether each card is face up,
 * seen or removed. A table built at compile time maps each slot number, counted from 1, to its
 * grid cell, and the static lookups read that table in both directions.
 */
#include "rules/CardTable.h"

#include "rules/RandomSource.h"

#include <stdexcept>

namespace {

using SlotCellTable = std::array<GridCell, CardTable::SlotCount + 1>; // row 0 is never used

// Built while compiling: a grid shape with more or fewer used cells than slots stops the build.
constexpr SlotCellTable slotCellTable()
{
    SlotCellTable cells {};
    int slot = 0;
    // Used cells are numbered in reading order: rows 0 and 1 give slots 1 to 16, row 2 uses all
    // ten columns for 17 to 26, row 3 gives 27 to 36, and rows 4 and 5 give 37 to 52.
    for (int row = 0; row < CardTable::GridRows; ++row)
        for (int column = 0; column < CardTable::GridColumns; ++column)
            if (CardTable::isUsedCell(row, column) && ++slot <= CardTable::SlotCount)
                cells[slot] = { row, column };
    if (slot != CardTable::SlotCount)
        throw std::logic_error("the grid needs one used cell for every slot");
    return cells;
}

constexpr SlotCellTable SlotCells = slotCellTable();

} // namespace

CardTable::CardTable(RandomSource& random)
    : random(random)
{
}

GridCell CardTable::cellOf(int slot)
{
    // std::array::at throws std::out_of_range for a slot outside 0..52.
    return SlotCells.at(slot);
}

int CardTable::slotAt(int row, int column)
{
    // A linear search of the 52 entries; corner cells match none and give 0.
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

void CardTable::shuffle()
{
    random.reseedFromClock();
    for (int i = 1; i <= SlotCount; ++i) {
        rows[i].CardFace = -1;
        // Draws again until this card differs from every card already dealt to a lower slot, so no
        // card is dealt twice.
        while (rows[i].CardFace < 0) {
            rows[i].CardFace = random.nextIndex(SlotCount);
            for (int j = 1; j < i; ++j)
                if (rows[j].CardFace == rows[i].CardFace)
                    rows[i].CardFace = -1;
        }
    }
    for (int i = 1; i <= SlotCount; ++i)
        rows[i].CardRank = rows[i].CardFace / 4;
}

void CardTable::resetStates()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        CardSlot& s = rows[slot];
        s.DrawMode = FaceDown;
        s.Removed = 0;
        s.Unseen = 1;
    }
}

void CardTable::turnUp(int slot)
{
    rows.at(slot).DrawMode = FaceUp;
    rows.at(slot).Unseen = 0;
}

void CardTable::turnDown(int slot)
{
    rows.at(slot).DrawMode = FaceDown;
}

void CardTable::remove(int slot)
{
    rows.at(slot).Removed = 1;
}
