#pragma once

// What the table must look like: every present card drawn from CardTable with the card library
// into a fresh image of the same size, at the slots of the given layout, over bare table.

#include "cards/CardLibraryAccess.h"
#include "ui/TableLayout.h"
#include "rules/CardTable.h"

#include <QImage>
#include <QPainter>

inline const QColor TableGreen(0, 128, 0);

// `back` is the design every face-down card is drawn with.
inline QImage expectedTable(const CardTable& table, const TableLayout& layout, int back, QSize size, qreal ratio)
{
    QImage image((QSizeF(size) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(TableGreen);
    QPainter painter(&image);
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
        const CardSlot& s = table[slot];
        if (s.Removed != 0)
            continue;
        const int card = s.DrawMode == CardTable::FaceDown ? back : s.CardFace;
        const QRect area = layout.slotRect(slot);
        cdtDrawExt(&painter, area.x(), area.y(), area.width(), area.height(), card, s.DrawMode, 65535);
    }
    return image;
}
