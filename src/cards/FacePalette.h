#pragma once

#include "cards/SuitShapes.h"

#include <QColor>

// The inks and paper the cards are printed with; the backs share the paper and border, so that
// both sides look like one card.
namespace FacePalette {
inline const QColor Paper { 0xff, 0xfd, 0xf7 };
inline const QColor Border { 0x4d, 0x4d, 0x4d };
inline const QColor Red { 0xc8, 0x10, 0x2e };
inline const QColor Black { 0x1a, 0x1a, 0x1a };
inline const QColor Gold { 0xe8, 0xb0, 0x2c };
inline const QColor Outline { 0x2a, 0x22, 0x1c };
inline const QColor Skin { 0xf6, 0xd5, 0xb3 };
inline const QColor Lace { 0xf4, 0xf1, 0xea };

inline QColor suitInk(int suit)
{
    return CardArt::isRedSuit(suit) ? Red : Black;
}
} // namespace FacePalette
