#include "ui/SlotDescription.h"

#include "rules/CardTable.h"

namespace {

const char* const Ranks[] = { "Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
    "Jack", "Queen", "King" };
const char* const RankPlurals[] = { "Aces", "Twos", "Threes", "Fours", "Fives", "Sixes", "Sevens", "Eights",
    "Nines", "Tens", "Jacks", "Queens", "Kings" };
const char* const Suits[] = { "Clubs", "Diamonds", "Hearts", "Spades" };

} // namespace

// The slots fill each row from the left, so it is the number of slots of its row up to itself.
int placeInRow(int slot)
{
    int place = 0;
    for (int other = 1; other <= slot; ++other)
        place += CardTable::cellOf(other).row == CardTable::cellOf(slot).row ? 1 : 0;
    return place;
}

QString rankPlural(int card)
{
    return QLatin1String(RankPlurals[card / 4]);
}

QString cardName(int card)
{
    return QStringLiteral("%1 of %2").arg(QLatin1String(Ranks[card / 4]), QLatin1String(Suits[card % 4]));
}

QString describeSlot(const CardTable& table, int slot)
{
    const CardSlot& s = table[slot];
    const QString shows
        = s.DrawMode == CardTable::FaceUp ? cardName(s.CardFace) : QStringLiteral("face down");
    return QStringLiteral("Row %1, card %2, %3")
        .arg(CardTable::cellOf(slot).row + 1)
        .arg(placeInRow(slot))
        .arg(shows);
}
