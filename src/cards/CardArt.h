#pragma once

#include <QSizeF>

class QPainter;

// The pictures of the cards. Each paints one whole card into the rectangle (0, 0) to `size`, in
// logical pixels of the painter, which is already scaled to the device so that art stays crisp.
// Corners outside the card's rounded outline are left untouched (transparent).
// The namespace's other parts: the suit symbols in SuitShapes.h, the court cards' figures in
// CourtFigures.h.
namespace CardArt {
void paintFace(QPainter& painter, QSizeF size, int card); // card 0..51; CardFaces.cpp
void paintBack(QPainter& painter, QSizeF size, int designCode); // BackDesigns::All; CardBackArt.cpp
} // namespace CardArt
