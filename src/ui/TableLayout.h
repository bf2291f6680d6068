#pragma once

#include <QRect>
#include <QSize>
#include <array>

class CardTable;
class QPointF;

// The table's grid laid out on the drawing area: the largest cards of the library's proportions
// that fit 6 rows and 10 columns, centred, touching one another.
class TableLayout {
public:
    // `cardAspect` is the card library's height divided by its width.
    void layOut(QSize area, float cardAspect);

    QSize area() const { return drawingArea; }
    QSize cardSize() const { return card; }
    QRect slotRect(int slot) const;
    // The present slot under a point (all four edges of a slot count), or 0.
    int slotAt(const CardTable& table, QPointF point) const;

private:
    QSize drawingArea;
    QSize card;
    QPoint origin;
};
