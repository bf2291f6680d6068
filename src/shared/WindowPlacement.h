#pragma once

// The game window's outer size and position in twips (15 per logical pixel), as the settings file
// reads and sets them and the options dialog's Cancel puts them back. A setter returns false when
// the window refuses the value, for instance while it is maximised or minimised.
class WindowPlacement {
public:
    static constexpr float TwipsPerPixel = 15.0f;

    virtual ~WindowPlacement() = default;
    virtual float Height() const = 0;
    virtual float Width() const = 0;
    virtual float Top() const = 0;
    virtual float Left() const = 0;
    virtual bool setHeight(float twips) = 0;
    virtual bool setWidth(float twips) = 0;
    virtual bool setTop(float twips) = 0;
    virtual bool setLeft(float twips) = 0;
};
