#include "options/CardBacks.h"

void CardBacks::fill()
{
    struct Entry {
        std::int16_t code;
        const char* name;
    };
    static constexpr Entry designs[Count] = {
        { 53, "Cross Hatch" },
        { 54, "Weave" },
        { 55, "Tweed" },
        { 56, "Robot" },
        { 57, "Rose" },
        { 58, "Vine of the Night" },
        { 59, "Vine of the Day" },
        { 60, "Four Fish" },
        { 61, "Three Fish" },
        { 62, "Shell" },
        { 63, "Castle" },
        { 64, "Island" },
        { 65, "Handfull of Cards" },
        { 68, "The 'O'" },
    };
    for (int row = 1; row <= Count; ++row) {
        rows[row].BackCode = designs[row - 1].code;
        rows[row].BackName = QString::fromLatin1(designs[row - 1].name);
    }
}

std::optional<std::int16_t> CardBacks::codeForName(const QString& name) const
{
    for (int row = 1; row <= Count; ++row)
        if (rows[row].BackName == name)
            return rows[row].BackCode;
    return std::nullopt;
}
