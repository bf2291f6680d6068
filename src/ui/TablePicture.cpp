/*
 * Paints the requested area green, then each present slot that meets it through the card library.
 * A face-down card shows the back recorded for its slot, and a face-up card its own face.
 */
#include "ui/TablePicture.h"

#include "cards/CardLibraryAccess.h"
#include "ui/TableLayout.h"
#include "rules/CardTable.h"

#include <QPainter>

void TablePicture::paint(QPainter& painter, const CardTable& table, const TableLayout& layout,
    const BacksDrawn& backs, const QRect& area)
{
    painter.fillRect(area, Green);
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
        const QRect card = layout.slotRect(slot);
        // Skipping slots outside the area keeps a partial repaint, such as the mark's frame, to
        // the few cards it touches.
        if (!table.isPresent(slot) || !card.intersects(area))
            continue;
        const CardSlot& s = table[slot];
        const int shown = s.DrawMode == CardTable::FaceDown ? backs.at(slot) : s.CardFace;
        cdtDrawExt(&painter, card.x(), card.y(), card.width(), card.height(), shown, s.DrawMode, 65535);
    }
}
