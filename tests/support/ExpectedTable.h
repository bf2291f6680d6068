#pragma once

// What the table must look like: every present card drawn from CardTable into a fresh canvas of
// the same size, at the slots of the last layout, over bare table.

#include "game/CardTable.h"
#include "game/TableCanvas.h"
#include "shared/CommonVariables.h"

inline QImage expectedTable(const CardTable& table, const CommonVariables& shared, QSize size, qreal ratio)
{
    TableCanvas canvas;
    canvas.resize(size, ratio);
    {
        TableCanvas::Stroke stroke(canvas);
        stroke.clear();
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
            const CardSlot& s = table[slot];
            if (s.Removed != 0)
                continue;
            const int card = s.DrawMode == CardTable::FaceDown ? shared.CardBack : s.CardFace;
            stroke.card(s.SlotLeft, s.SlotTop, shared.CardWidth, shared.CardHeight, card, s.DrawMode);
        }
    }
    return canvas.picture();
}
