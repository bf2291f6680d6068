/*
 * Paints the requested area green, then draws each present slot's card that meets it.
 */
#include "game/TablePicture.h"

#include "cards/CardLibraryAccess.h"
#include "game/CardTable.h"

#include <QPainter>

void TablePicture::paint(QPainter& painter, const CardTable& table, const QRect& area)
{
    painter.fillRect(area, Green);
    // Slots run from 1 to SlotCount, and each card is drawn with its own slot's DrawMode.
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
        const QRect card = table.slotArea(slot);
        if (table.isPresent(slot) && card.intersects(area))
            cdtDrawExt(&painter, card.x(), card.y(), card.width(), card.height(), table.shownCard(slot),
                table[slot].DrawMode, 65535);
    }
}
