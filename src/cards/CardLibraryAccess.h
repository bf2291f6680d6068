#pragma once

#include <cstdint>

class QPainter;

// The card-drawing library the game draws every card with. Faces are cards 0 to 51 in mode 0
// (card / 4 is the rank, card % 4 the suit); backs are the codes of BackDesigns::All in mode 1.
// Any other card, mode or a size of 0 or less draws nothing and returns false.

// Fills in the library's natural card size, 71 x 96 pixels.
bool cdtInit(std::int32_t& width, std::int32_t& height);

// Draws one card scaled to width x height with its top-left corner at (x, y) in the painter's
// logical coordinates. The colour argument is accepted for compatibility and not used.
bool cdtDrawExt(QPainter* dc, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
    std::int32_t card, std::int32_t mode, std::int32_t colour);

// Releases every cached card image.
bool cdtTerm();

namespace CardLibrary {
constexpr std::int32_t NaturalWidth = 71;
constexpr std::int32_t NaturalHeight = 96;
constexpr std::int32_t FaceMode = 0;
constexpr std::int32_t BackMode = 1;

bool isDrawable(std::int32_t card, std::int32_t mode);

// Releases the cached images of every back design but this one (the one on the table).
void releaseBacksOtherThan(std::int32_t code);
// How many card images the library holds.
int cachedImageCount();

// How many whole pixels in from its edge a card drawn at this size shows only its outline and
// paper on every face: drawing over that band leaves what is printed readable. At least 1, the
// outline.
int plainEdge(std::int32_t width, std::int32_t height);
} // namespace CardLibrary
