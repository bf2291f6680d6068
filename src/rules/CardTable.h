#pragma once

#include <array>
#include <cstdint>

class RandomSource;

// One slot of the table: which card lies there and its state.
struct CardSlot {
    std::int32_t CardFace = 0; // card 0..51: rank * 4 + suit
    std::int32_t DrawMode = 0; // 0 face up, 1 face down
    std::int32_t CardRank = 0; // CardFace / 4; equal ranks make a pair
    std::int32_t Removed = 0; // 1 once taken off the table as part of a pair
    std::int32_t Unseen = 0; // 1 until the card has been face up since the deal
};

// A cell of the table's grid, counted from 0 at the top left.
struct GridCell {
    int row;
    int column;
};

// The 52 slots of the table in a grid of 6 rows by 10 columns, the four corner cells of each side
// column left empty, and the operations that deal and turn the cards. It knows nothing of pixels:
// a view lays the grid out on screen.
class CardTable {
public:
    static constexpr int SlotCount = 52;
    static constexpr int GridRows = 6;
    static constexpr int GridColumns = 10;
    static constexpr std::int32_t FaceUp = 0;
    static constexpr std::int32_t FaceDown = 1;

    explicit CardTable(RandomSource& random);

    CardSlot& operator[](int slot) { return rows.at(slot); }
    const CardSlot& operator[](int slot) const { return rows.at(slot); }

    bool isPresent(int slot) const { return rows.at(slot).Removed == 0; }
    bool isFaceUpAndPresent(int slot) const { return isPresent(slot) && rows.at(slot).DrawMode == FaceUp; }
    int countFaceUpPresent() const;
    bool anyPresent() const;

    // Reseeds the random source and lays a new order of the 52 cards into the slots.
    void shuffle();
    // Every card back on the table, face down and unseen.
    void resetStates();
    void turnUp(int slot);
    void turnDown(int slot);
    void remove(int slot);

    // Whether the grid cell in row r, column c holds a slot.
    static constexpr bool isUsedCell(int row, int column)
    {
        const bool sideColumn = column == 0 || column == GridColumns - 1;
        return !sideColumn || row == 2 || row == 3;
    }
    // The grid cell of a slot. The slots fill the used cells left to right, top row first; this one
    // table of slot to cell is what the layout, the keyboard cursor and the slots' descriptions read.
    static GridCell cellOf(int slot);
    // The slot in a grid cell, or 0 for an empty corner cell.
    static int slotAt(int row, int column);

private:
    RandomSource& random;
    std::array<CardSlot, SlotCount + 1> rows {}; // row 0 is never used
};
