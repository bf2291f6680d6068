#pragma once

#include "shared/Twips.h"

#include <QFont>

// Controls placed where the design puts them, in twips, and the design's "Sans Serif" font.
template <typename Control>
Control* placed(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(rectFromTwips(left, top, width, height));
    return control;
}

inline QFont sansSerif(qreal points)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}
