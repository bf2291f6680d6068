#pragma once

#include "shared/Rounding.h"

#include <QRect>

// Design positions and sizes are in twips, 15 to a logical pixel.
inline int pixelsFromTwips(int twips)
{
    return int(Rounding::halfEven(twips / 15.0));
}

inline QRect rectFromTwips(int left, int top, int width, int height)
{
    return QRect(
        pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
}
