/*
 * Works out where a new window's inside opens: centred on the owner's inside, then pulled onto the
 * owner's screen.
 */
#include "options/CentredPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QMargins frameAround(const QWidget& window)
{
    // The frame's width on each side is the gap between the frame geometry and the inside
    // geometry.
    const QRect inside = window.geometry(), outside = window.frameGeometry();
    return QMargins(inside.left() - outside.left(), inside.top() - outside.top(),
        outside.right() - inside.right(), outside.bottom() - inside.bottom());
}

// Moves `inside` into `room` along one axis; when it cannot fit, its start stays in the room.
int keptWithin(int start, int length, int roomStart, int roomEnd)
{
    // For example, start 900 and length 300 in a room 0..1023 gives min(900, 724) = 724; length
    // 1200 gives -176, raised to 0.
    return std::max(roomStart, std::min(start, roomEnd + 1 - length));
}

} // namespace

QRect centredOver(const QWidget& owner, QSize size)
{
    QRect inside(QPoint(0, 0), size);
    inside.moveCenter(owner.geometry().center());
    // The room is shrunk by the owner's frame, so a frame of the same size around the new window
    // also stays on screen.
    const QRect room = owner.screen()->availableGeometry() - frameAround(owner);
    inside.moveTopLeft(QPoint(keptWithin(inside.left(), size.width(), room.left(), room.right()),
        keptWithin(inside.top(), size.height(), room.top(), room.bottom())));
    return inside;
}
