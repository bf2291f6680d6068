#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Keeps a restored window placement usable: a size of at least `minimum` (or the screen, if
// smaller) and at most the screen, and a title bar that lies on a screen far enough to be grabbed.
// A placement that already meets this comes back unchanged; otherwise only what breaks it moves.
namespace PlacementOnScreen {

constexpr QSize UsableMinimum { 320, 240 };
constexpr int TitleBarHeight = 30; // room kept for the title bar above a screen's lower edge
constexpr int GrabWidth = 100; // how much of the title bar stays on the screen sideways

// `outer` is the frame rectangle; `screens` the screens' available rectangles, the primary first.
QRect keptOnScreen(const QRect& outer, const QList<QRect>& screens, QSize minimum = UsableMinimum);

} // namespace PlacementOnScreen
