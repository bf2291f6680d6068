#include "rules/TableCursor.h"

#include "rules/CardTable.h"

#include <cstdlib>
#include <limits>

namespace {

// The next present slot of the row in the given direction (+1 right, -1 left), passing over
// removed ones; 0 at the row's end.
int alongRow(const CardTable& table, GridCell from, int step)
{
    for (int column = from.column + step; column >= 0 && column < CardTable::GridColumns; column += step)
        if (const int slot = CardTable::slotAt(from.row, column); slot && table.isPresent(slot))
            return slot;
    return 0;
}

// The present slot nearest in column in the nearest row above (-1) or below (+1) that still has
// one, the left one of two equally near; 0 when no row that way has a card left.
int acrossRows(const CardTable& table, GridCell from, int step)
{
    for (int row = from.row + step; row >= 0 && row < CardTable::GridRows; row += step) {
        int best = 0, bestDistance = CardTable::GridColumns;
        for (int column = 0; column < CardTable::GridColumns; ++column) {
            const int slot = CardTable::slotAt(row, column);
            if (slot && table.isPresent(slot) && std::abs(column - from.column) < bestDistance) {
                best = slot;
                bestDistance = std::abs(column - from.column);
            }
        }
        if (best)
            return best;
    }
    return 0;
}

int firstPresent(const CardTable& table, int first, int step)
{
    for (int slot = first; slot >= 1 && slot <= CardTable::SlotCount; slot += step)
        if (table.isPresent(slot))
            return slot;
    return 0;
}

} // namespace

int TableCursor::move(const CardTable& table, int from, Move direction)
{
    if (!table.anyPresent())
        return 0;
    int to = 0;
    switch (direction) {
    case Move::First:
        return firstPresent(table, 1, +1);
    case Move::Last:
        return firstPresent(table, CardTable::SlotCount, -1);
    case Move::Left:
        to = alongRow(table, CardTable::cellOf(from), -1);
        break;
    case Move::Right:
        to = alongRow(table, CardTable::cellOf(from), +1);
        break;
    case Move::Up:
        to = acrossRows(table, CardTable::cellOf(from), -1);
        break;
    case Move::Down:
        to = acrossRows(table, CardTable::cellOf(from), +1);
        break;
    }
    return to ? to : from;
}

int TableCursor::nearestPresent(const CardTable& table, int slot)
{
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (int other = 1; other <= CardTable::SlotCount; ++other) {
        const GridCell a = CardTable::cellOf(slot), b = CardTable::cellOf(other);
        const int distance = std::abs(a.row - b.row) + std::abs(a.column - b.column);
        if (table.isPresent(other) && distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}
