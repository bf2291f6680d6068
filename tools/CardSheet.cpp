// Renders every card face and back onto one contact sheet, at the table's default card size and at
// three times that, so the whole deck can be looked at in one picture.
//
//   cardsheet OUT.png [DEVICE_PIXEL_RATIO]

#include "cards/BackDesigns.h"
#include "cards/CardLibraryAccess.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Gap = 6;
constexpr int FacesPerRow = 13;

// Draws the 52 faces in four rows of one suit each, then the backs in one row; returns the height
// used.
int drawDeck(QPainter& painter, QPoint origin, QSize card)
{
    for (int face = 0; face < 52; ++face) {
        const int column = face / 4, row = face % 4;
        cdtDrawExt(&painter, origin.x() + column * (card.width() + Gap),
            origin.y() + row * (card.height() + Gap), card.width(), card.height(), face, 0, 65535);
    }
    const int backsTop = origin.y() + 4 * (card.height() + Gap) + Gap;
    for (int i = 0; i < BackDesigns::Count; ++i)
        cdtDrawExt(&painter, origin.x() + i * (card.width() + Gap), backsTop, card.width(), card.height(),
            BackDesigns::All[i].code, 1, 65535);
    return 5 * (card.height() + Gap) + Gap;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cardsheet OUT.png [DEVICE_PIXEL_RATIO]\n");
        return 2;
    }
    const qreal ratio = argc > 2 ? QString(argv[2]).toDouble() : 1.0;
    const QSize small(47, 64), large(142, 192);
    const int width = Gap + std::max(FacesPerRow, BackDesigns::Count) * (large.width() + Gap);
    const int height = Gap + 5 * (small.height() + Gap) + Gap + 5 * (large.height() + Gap) + Gap;
    QImage sheet(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    const int used = drawDeck(painter, QPoint(Gap, Gap), small);
    drawDeck(painter, QPoint(Gap, Gap + used + Gap), large);
    painter.end();
    if (!sheet.save(argv[1])) {
        std::fprintf(stderr, "cardsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
