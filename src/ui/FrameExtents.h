#pragma once

#include <QMargins>
#include <cstdint>
#include <optional>

// The frame the window manager puts around a normal top-level window, asked for before the game
// window is shown: knowing it, the window opens at its remembered outer size at once instead of
// being resized again once it has been framed. The question is put through a window of its own
// that is never shown, so the game window's own creation and placement are left as they are.
// Only window managers of the X11 desktop answer; elsewhere there is never an answer.
class FrameExtents {
public:
    // Puts the question; the window manager answers while the program goes on.
    FrameExtents();
    ~FrameExtents();
    FrameExtents(const FrameExtents&) = delete;
    FrameExtents& operator=(const FrameExtents&) = delete;

    // The frame the window manager has announced, if it has answered yet.
    std::optional<QMargins> announced() const;

private:
    std::uint32_t questionWindow = 0;
};
