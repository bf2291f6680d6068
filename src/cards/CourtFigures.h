#pragma once

#include <QRectF>

class QPainter;

namespace CardArt {
// The framed picture of a Jack (10), Queen (11) or King (12): a double-ended half figure with the
// suit symbol in the frame's corners.
void paintCourtPanel(QPainter& painter, const QRectF& panel, int rank, int suit);
} // namespace CardArt
