#include "ui/PlacementOnScreen.h"

#include <algorithm>

namespace {

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The screen that holds most of the title bar, else most of the window, else the primary one. A
// size of nothing is taken at its least, so that it still names a screen.
QRect chosenScreen(const QRect& outer, const QList<QRect>& screens, QSize minimum)
{
    const QRect sized(outer.topLeft(), outer.size().expandedTo(minimum));
    const QRect titleBar(sized.topLeft(), QSize(sized.width(), PlacementOnScreen::TitleBarHeight));
    for (const QRect& area : { titleBar, sized }) {
        const auto most = std::max_element(screens.begin(), screens.end(),
            [&](const QRect& a, const QRect& b) { return overlap(area, a) < overlap(area, b); });
        if (overlap(area, *most) > 0)
            return *most;
    }
    return screens.first();
}

int clampedLength(int length, int minimum, int screen)
{
    return std::clamp(length, std::min(minimum, screen), screen);
}

} // namespace

QRect PlacementOnScreen::keptOnScreen(const QRect& outer, const QList<QRect>& screens, QSize minimum)
{
    if (screens.isEmpty())
        return outer;
    const QRect screen = chosenScreen(outer, screens, minimum);
    const int width = clampedLength(outer.width(), minimum.width(), screen.width());
    const int height = clampedLength(outer.height(), minimum.height(), screen.height());
    const int left = std::clamp(outer.left(), screen.left(), screen.right() + 1 - width);
    const int top = std::clamp(outer.top(), screen.top(), screen.bottom() + 1 - height);
    return QRect(left, top, width, height);
}
