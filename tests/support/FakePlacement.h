#pragma once

#include "shared/WindowPlacement.h"

// A window placement held in plain numbers; `refusing` makes every setter fail as a maximised
// window does.
struct FakePlacement : WindowPlacement {
    float height = 6915, width = 9435, top = 1005, left = 105;
    bool refusing = false;

    float Height() const override { return height; }
    float Width() const override { return width; }
    float Top() const override { return top; }
    float Left() const override { return left; }
    bool setHeight(float twips) override { return take(height, twips); }
    bool setWidth(float twips) override { return take(width, twips); }
    bool setTop(float twips) override { return take(top, twips); }
    bool setLeft(float twips) override { return take(left, twips); }

private:
    bool take(float& value, float twips)
    {
        if (refusing)
            return false;
        value = twips;
        return true;
    }
};
