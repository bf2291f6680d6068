#include "ui/TableLayout.h"

#include "rules/CardTable.h"
#include "shared/Rounding.h"

#include <QPointF>
#include <cmath>

namespace {

std::int32_t floorDiv(std::int64_t numerator, std::int64_t denominator)
{
    return std::int32_t(std::floor(double(numerator) / double(denominator)));
}

} // namespace

// The card is as large as the rows allow or as the columns allow, whichever gives the smaller
// card. The areas outgrow 16 bits on large windows, so both are held and compared in 64 bits.
void TableLayout::layOut(QSize area, float cardAspect)
{
    drawingArea = area;
    const std::int64_t W = area.width();
    const std::int64_t H = area.height();
    const std::int32_t a = floorDiv(H, CardTable::GridRows);
    const float b = float(a) / cardAspect;
    const std::int64_t areaA = Rounding::toInt64(double(a) * double(b));
    const std::int32_t c = floorDiv(W, CardTable::GridColumns);
    const float d = float(c) * cardAspect;
    const std::int64_t areaB = Rounding::toInt64(double(c) * double(d));
    if (areaA < areaB)
        card = QSize(Rounding::toInt32(b), a);
    else
        card = QSize(c, Rounding::toInt32(d));
    origin = QPoint(floorDiv(W - std::int64_t(CardTable::GridColumns) * card.width(), 2),
        floorDiv(H - std::int64_t(CardTable::GridRows) * card.height(), 2));
}

QRect TableLayout::slotRect(int slot) const
{
    const GridCell cell = CardTable::cellOf(slot);
    return QRect(origin.x() + card.width() * cell.column, origin.y() + card.height() * cell.row, card.width(),
        card.height());
}

int TableLayout::slotAt(const CardTable& table, QPointF point) const
{
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
        const QRect r = slotRect(slot);
        const bool hit = r.left() <= point.x() && point.x() <= r.right() && r.top() <= point.y()
            && point.y() <= r.bottom();
        if (hit && table.isPresent(slot))
            return slot;
    }
    return 0;
}
