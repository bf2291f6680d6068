#pragma once

class CardTable;

// Where the keyboard mark goes on the table. Left and Right go to the next card of the row,
// passing over removed ones; Up and Down to the nearest row that way with a card left, to its card
// nearest in column. So every card can be reached from every other. Home and End go to the first
// and the last card.
namespace TableCursor {

enum class Move { Left, Right, Up, Down, First, Last };

// The slot the mark moves to from `from`; `from` itself when no present slot lies that way, and 0
// when no slot is present at all.
int move(const CardTable& table, int from, Move direction);

// The present slot nearest to `slot` (itself when present), or 0 when none is left.
int nearestPresent(const CardTable& table, int slot);

} // namespace TableCursor
