#pragma once

#include <QPainterPath>

// The rank letters and numbers of the corner indices (A, 2..10, J, Q, K), as outlines in bold
// DejaVu Sans so that they scale smoothly with the card.
namespace RankGlyphs {
// The outline of `rank` (0 = Ace .. 12 = King) with its capitals `capHeight` tall, hanging from
// `topCentre`, squeezed sideways if needed to be no wider than `maxWidth`.
QPainterPath path(int rank, QPointF topCentre, qreal capHeight, qreal maxWidth);
} // namespace RankGlyphs
