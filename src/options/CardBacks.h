#pragma once

#include "cards/BackDesigns.h"
#include "shared/OneBased.h"

#include <QString>
#include <cstdint>
#include <optional>

// One row of the table of back designs: the card library's code for the design, its name, and
// the cell of its thumbnail in the options dialog (all four edges inclusive).
struct BackDesign {
    std::int16_t BackCode = 0;
    std::int16_t ThumbLeft = 0;
    std::int16_t ThumbRight = 0;
    std::int16_t ThumbTop = 0;
    std::int16_t ThumbBottom = 0;
    QString BackName;
};

// A design's name as the player sees it: translated when it names a design, else as it is (the
// settings file may hold any name).
QString shownBackName(const QString& name);

// The back designs of BackDesigns::All in the order the chooser shows them, row after row of its
// grid, with the cells of their thumbnails.
class CardBacks {
public:
    static constexpr int Count = BackDesigns::Count;
    static constexpr int DefaultRow = BackDesigns::indexOf(BackDesigns::DefaultCode) + 1; // "Island"
    static constexpr int GridColumns = 7;
    static constexpr int GridRows = (Count + GridColumns - 1) / GridColumns;

    // Fills in the codes and names, row by row.
    void fill();
    BackDesign& operator[](int row) { return rows[row]; }
    const BackDesign& operator[](int row) const { return rows[row]; }
    // The code of the first design whose name equals `name` exactly, case included.
    std::optional<std::int16_t> codeForName(const QString& name) const;

private:
    OneBased<BackDesign, Count> rows;
};
