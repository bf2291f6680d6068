#pragma once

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

// The 14 back designs in the order the chooser shows them.
class CardBacks {
public:
    static constexpr int Count = 14;
    static constexpr int DefaultRow = 12; // "Island"

    // Fills in the codes and names, row by row.
    void fill();
    BackDesign& operator[](int row) { return rows[row]; }
    const BackDesign& operator[](int row) const { return rows[row]; }
    // The code of the first design whose name equals `name` exactly, case included.
    std::optional<std::int16_t> codeForName(const QString& name) const;

private:
    OneBased<BackDesign, Count> rows;
};
