/*
 * Keeps the table's picture in an image and draws into it in batches. A Stroke opens a painter on
 * the image, and each clear, box or card fills its area and adds it to the batch's dirty
 * rectangle. When the Stroke is destroyed the painter ends and the part of that rectangle inside
 * the image goes to `changed`.
 */
#include "game/TableCanvas.h"

#include "cards/CardLibraryAccess.h"

void TableCanvas::resize(QSize newSize, qreal devicePixelRatio)
{
    // A negative size counts as zero.
    logicalSize = newSize.expandedTo(QSize(0, 0));
    // The device size is the logical size times the ratio, at least 1×1, so the image is never
    // null; for example 300×200 at ratio 1.5 gives 450×300.
    const QSize deviceSize = (QSizeF(logicalSize) * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    image = QImage(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(BackColor);
}

TableCanvas::Stroke::Stroke(TableCanvas& canvas)
    : canvas(canvas)
    , painter(&canvas.image)
{
}

TableCanvas::Stroke::~Stroke()
{
    // The painter ends first, so the image holds every stroke before the window repaints from it.
    painter.end();
    // Only the part on the image is reported; an empty or off-image area sends nothing, and so
    // does a canvas whose `changed` is unset.
    const QRect visible = dirty & QRect(QPoint(0, 0), canvas.logicalSize);
    if (!visible.isEmpty() && canvas.changed)
        canvas.changed(visible);
}

void TableCanvas::Stroke::clear()
{
    const QRect all(QPoint(0, 0), canvas.logicalSize);
    painter.fillRect(all, BackColor);
    dirty |= all;
    cleared = true;
}

void TableCanvas::Stroke::box(const QRect& area)
{
    if (area.isEmpty())
        return;
    painter.fillRect(area, BackColor);
    dirty |= area;
}

// The card goes onto bare table, so the soft edges of its rounded corners look the same however
// often it is drawn again.
void TableCanvas::Stroke::card(int x, int y, int width, int height, int card, int mode)
{
    const QRect area(x, y, width, height);
    if (area.isEmpty())
        return;
    // After clear() the area is already background and needs no second fill.
    if (!cleared)
        painter.fillRect(area, BackColor);
    cdtDrawExt(&painter, x, y, width, height, card, mode, 65535);
    dirty |= area;
}
