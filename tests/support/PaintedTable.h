#pragma once

// A stand-in for the table widget's pixels: an image of the drawing area into which every change
// the rules report is painted from the game's state, as the widget repaints it on screen.

#include "rules/CardTable.h"
#include "game/TableChanges.h"
#include "game/TablePicture.h"

#include <QImage>
#include <QPainter>

struct PaintedTable : TableChanges {
    CardTable& table;
    QImage image;

    PaintedTable(CardTable& table, QSize size)
        : table(table)
        , image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32)
    {
        image.fill(TablePicture::Green);
        table.setDrawingArea(size);
        table.reportChangesTo(this);
    }
    ~PaintedTable() override { table.reportChangesTo(nullptr); }

    void tableChanged(const QRect& area) override
    {
        QPainter painter(&image);
        TablePicture::paint(painter, table, area);
    }
};
