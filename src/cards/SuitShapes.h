#pragma once

#include <QPainterPath>
#include <QRectF>

// The four suit symbols as filled outlines, shared by the faces and by any back design that shows
// cards. Suits are numbered as card % 4: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
namespace CardArt {
enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

QPainterPath suitPath(int suit, const QRectF& box); // fills `box`, upright
bool isRedSuit(int suit);
} // namespace CardArt
