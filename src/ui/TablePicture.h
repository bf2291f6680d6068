#pragma once

#include <QColor>
#include <array>

class CardTable;
class QPainter;
class QRect;
class TableLayout;

// The table as the player sees it, painted from the game's state: bare green, and over it every
// present card, copied from the card library's image cache.
namespace TablePicture {

inline const QColor Green { 0, 128, 0 };

// The back design each face-down card was last drawn with, by slot (entry 0 unused).
using BacksDrawn = std::array<int, 53>;

// Paints the part of the table inside `area` (logical pixels).
void paint(QPainter& painter, const CardTable& table, const TableLayout& layout, const BacksDrawn& backs,
    const QRect& area);

} // namespace TablePicture
