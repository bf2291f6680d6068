#pragma once

#include <QRect>

class QWidget;

// Where a window of `size` opens over the window `owner`: its inside centred on the owner's inside,
// moved only as far as it takes to keep it on the owner's screen with a frame like the owner's.
// The inside is placed, not the frame, because the frame a window manager puts around a window
// that has never been shown is not known yet.
QRect centredOver(const QWidget& owner, QSize size);
