#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Keeps a window placement usable: a size of at least `minimum` (or the screen, if smaller) and at
// most the screen, on the screen that holds most of its title bar, moved until it lies wholly on
// that screen. A placement that already meets this comes back unchanged; a size that is only
// too small keeps its place, as long as the window then still fits where it is.
namespace PlacementOnScreen {

constexpr int TitleBarHeight = 30; // the strip along the top that decides which screen is meant

// `outer` is the frame rectangle; `screens` the screens' available rectangles, the primary first;
// `minimum` the least outer size the window can take.
QRect keptOnScreen(const QRect& outer, const QList<QRect>& screens, QSize minimum);

} // namespace PlacementOnScreen
