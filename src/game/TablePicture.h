#pragma once

#include <QColor>

class CardTable;
class QPainter;
class QRect;

// The table as the player sees it, painted from the game's state: bare green, and over it every
// present card as it was last drawn, copied from the card library's image cache.
namespace TablePicture {

inline const QColor Green { 0, 128, 0 };

// Paints the part of the table inside `area` (logical pixels).
void paint(QPainter& painter, const CardTable& table, const QRect& area);

} // namespace TablePicture
