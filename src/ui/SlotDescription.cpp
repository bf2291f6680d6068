#include "ui/SlotDescription.h"

#include "rules/CardTable.h"

#include <QCoreApplication>

namespace {

const char* const Ranks[] = { QT_TRANSLATE_NOOP("CardNames", "Ace"), QT_TRANSLATE_NOOP("CardNames", "Two"),
    QT_TRANSLATE_NOOP("CardNames", "Three"), QT_TRANSLATE_NOOP("CardNames", "Four"),
    QT_TRANSLATE_NOOP("CardNames", "Five"), QT_TRANSLATE_NOOP("CardNames", "Six"),
    QT_TRANSLATE_NOOP("CardNames", "Seven"), QT_TRANSLATE_NOOP("CardNames", "Eight"),
    QT_TRANSLATE_NOOP("CardNames", "Nine"), QT_TRANSLATE_NOOP("CardNames", "Ten"),
    QT_TRANSLATE_NOOP("CardNames", "Jack"), QT_TRANSLATE_NOOP("CardNames", "Queen"),
    QT_TRANSLATE_NOOP("CardNames", "King") };
const char* const RankPlurals[] = { QT_TRANSLATE_NOOP("CardNames", "Aces"),
    QT_TRANSLATE_NOOP("CardNames", "Twos"), QT_TRANSLATE_NOOP("CardNames", "Threes"),
    QT_TRANSLATE_NOOP("CardNames", "Fours"), QT_TRANSLATE_NOOP("CardNames", "Fives"),
    QT_TRANSLATE_NOOP("CardNames", "Sixes"), QT_TRANSLATE_NOOP("CardNames", "Sevens"),
    QT_TRANSLATE_NOOP("CardNames", "Eights"), QT_TRANSLATE_NOOP("CardNames", "Nines"),
    QT_TRANSLATE_NOOP("CardNames", "Tens"), QT_TRANSLATE_NOOP("CardNames", "Jacks"),
    QT_TRANSLATE_NOOP("CardNames", "Queens"), QT_TRANSLATE_NOOP("CardNames", "Kings") };
const char* const Suits[] = { QT_TRANSLATE_NOOP("CardNames", "Clubs"), QT_TRANSLATE_NOOP("CardNames", "Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Hearts"), QT_TRANSLATE_NOOP("CardNames", "Spades") };

QString translated(const char* text)
{
    return QCoreApplication::translate("CardNames", text);
}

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
    return translated(RankPlurals[card / 4]);
}

QString cardName(int card)
{
    //: A card's name: %1 is its rank ("Queen"), %2 its suit ("Hearts")
    return QCoreApplication::translate("CardNames", "%1 of %2").arg(translated(Ranks[card / 4]), translated(Suits[card % 4]));
}

QString faceOf(const CardSlot& slot)
{
    if (slot.DrawMode == CardTable::FaceUp)
        return cardName(slot.CardFace);
    //: What a card lying with its back up shows, said after its place
    return QCoreApplication::translate("CardNames", "face down");
}

QString describeSlot(const CardTable& table, int slot)
{
    //: A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its
    //: name or "face down"
    return QCoreApplication::translate("CardNames", "Row %1, card %2, %3")
        .arg(QString::number(CardTable::cellOf(slot).row + 1), QString::number(placeInRow(slot)), faceOf(table[slot]));
}
