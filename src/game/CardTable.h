#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>

class QString;
class RandomSource;
class TableChanges;
struct CommonVariables;

// One slot of the table: which card lies there, where it is on the window, and its state.
struct CardSlot {
    std::int32_t CardFace = 0; // card 0..51 drawn on its face
    std::int32_t SlotLeft = 0; // rectangle of the slot, all four edges inclusive
    std::int32_t SlotRight = 0;
    std::int32_t SlotTop = 0;
    std::int32_t SlotBottom = 0;
    std::int32_t DrawMode = 0; // 0 face up, 1 face down (also the card library's mode)
    std::int32_t CardRank = 0; // CardFace / 4; equal ranks make a pair
    std::int32_t Removed = 0; // 1 once taken off the table as part of a pair
    std::int32_t Unseen = 0; // 1 until the card has been face up since the deal
};

// A cell of the table's grid, counted from 0 at the top left.
struct GridCell {
    int row;
    int column;
};

// The 52 rows of the table in a grid of 6 rows by 10 columns, the four corner cells of each side
// column left empty, and the operations that deal, lay out, draw, turn and find the cards. Drawing
// changes only what the table holds; the area it touches is reported to the view, which paints.
class CardTable {
public:
    static constexpr int SlotCount = 52;
    static constexpr int GridRows = 6;
    static constexpr int GridColumns = 10;
    static constexpr std::int32_t FaceUp = 0;
    static constexpr std::int32_t FaceDown = 1;

    CardTable(CommonVariables& shared, RandomSource& random);

    // The drawing area the grid is laid out in, in logical pixels; empty until the view has a size.
    void setDrawingArea(QSize size) { drawingArea = size; }
    QSize area() const { return drawingArea; }
    // Where the areas that drawing changes are reported; nowhere until a view is given.
    void reportChangesTo(TableChanges* view) { changes = view; }

    CardSlot& operator[](int slot) { return rows.at(slot); }
    const CardSlot& operator[](int slot) const { return rows.at(slot); }

    bool isPresent(int slot) const { return rows.at(slot).Removed == 0; }
    bool isFaceUpAndPresent(int slot) const { return isPresent(slot) && rows.at(slot).DrawMode == FaceUp; }
    int countFaceUpPresent() const;
    bool anyPresent() const;

    void ShuffleTheDeck();
    void ResetCardStates();
    void LayOutTable();
    void DrawPlayTable(const QString& sFunction);
    void ShowCard(std::int16_t Card);
    void HideCard(std::int16_t Card);
    void RemoveCard(std::int16_t Card);
    void LocateCard(float X, float Y, std::int16_t& Card, bool& CardFound) const;

    // What a view paints for a slot: its rectangle, and the card last drawn there (a face down
    // card keeps the back design it was drawn with until it is drawn again).
    QRect slotArea(int slot) const;
    std::int32_t shownCard(int slot) const;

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
    void drawSlot(int slot);
    void report(const QRect& area) const;

    CommonVariables& shared;
    RandomSource& random;
    QSize drawingArea;
    TableChanges* changes = nullptr;
    std::array<CardSlot, SlotCount + 1> rows {}; // row 0 is never used
    std::array<std::int32_t, SlotCount + 1> backDrawn {};
};
