#include "game/ComputerPlayer.h"

#include "game/CardTable.h"
#include "rules/GameOptions.h"
#include "shared/CommonVariables.h"
#include "shared/RandomSource.h"

#include <vector>

namespace {

using SlotList = std::vector<int>;

bool isSeenPresent(const CardTable& table, int slot)
{
    return table.isPresent(slot) && table[slot].Unseen == 0;
}

enum class Which { All, Unseen, Seen };

// The present slots of the chosen kind, in ascending slot order.
SlotList presentSlots(const CardTable& table, Which which)
{
    SlotList list;
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
        const bool wanted = which == Which::All || (table[slot].Unseen == 1) == (which == Which::Unseen);
        if (table.isPresent(slot) && wanted)
            list.push_back(slot);
    }
    return list;
}

int randomEntry(const SlotList& list, RandomSource& random)
{
    return list.at(random.nextIndex(int(list.size())));
}

// A random entry of the list, drawn again until it differs from `other`.
int randomEntryOtherThan(const SlotList& list, int other, RandomSource& random)
{
    int slot = randomEntry(list, random);
    while (slot == other)
        slot = randomEntry(list, random);
    return slot;
}

// The seen present partner of `slot` of the same rank, or 0.
int rememberedPartner(const CardTable& table, int slot)
{
    for (int other = 1; other <= CardTable::SlotCount; ++other)
        if (other != slot && isSeenPresent(table, other) && table[other].CardRank == table[slot].CardRank)
            return other;
    return 0;
}

// The known pair whose lower slot is the highest such slot, with the lowest partner above it.
void findKnownPair(const CardTable& table, CommonVariables& shared)
{
    for (int i = 1; i <= CardTable::SlotCount; ++i) {
        if (!isSeenPresent(table, i))
            continue;
        for (int j = i + 1; j <= CardTable::SlotCount; ++j)
            if (isSeenPresent(table, j) && table[j].CardRank == table[i].CardRank) {
                shared.ComputerFirstCard = std::int16_t(i);
                shared.ComputerSecondCard = std::int16_t(j);
                break;
            }
    }
}

bool containsOtherThan(const SlotList& list, int slot)
{
    for (int entry : list)
        if (entry != slot)
            return true;
    return false;
}

// The second card after the first: its partner from memory, else another unseen card, else the
// only other choice left, a seen card.
int rememberedSecondCard(const CardTable& table, RandomSource& random, int first)
{
    if (const int partner = rememberedPartner(table, first))
        return partner;
    const SlotList unseen = presentSlots(table, Which::Unseen);
    if (containsOtherThan(unseen, first))
        return randomEntryOtherThan(unseen, first, random);
    return randomEntryOtherThan(presentSlots(table, Which::Seen), first, random);
}

} // namespace

ComputerPlayer::ComputerPlayer(const CardTable& table, RandomSource& random, CommonVariables& shared)
    : table(table)
    , random(random)
    , shared(shared)
{
}

void ComputerPlayer::chooseCards(int skill, int firstCard)
{
    if (random.next() * GameOptions::HighestSkill < skill)
        ComputerPlayStrategyWin(firstCard);
    else
        ComputerPlayStrategyLoose(firstCard);
}

void ComputerPlayer::ComputerPlayStrategyWin(int firstCard)
{
    shared.ComputerFirstCard = 0;
    shared.ComputerSecondCard = 0;
    if (firstCard == 0) {
        findKnownPair(table, shared);
        if (shared.ComputerFirstCard != 0)
            return;
    }
    const int first = firstCard != 0 ? firstCard : randomEntry(presentSlots(table, Which::Unseen), random);
    shared.ComputerFirstCard = std::int16_t(first);
    shared.ComputerSecondCard = std::int16_t(rememberedSecondCard(table, random, first));
}

void ComputerPlayer::ComputerPlayStrategyLoose(int firstCard)
{
    const SlotList present = presentSlots(table, Which::All);
    const int first = firstCard != 0 ? firstCard : randomEntry(present, random);
    shared.ComputerFirstCard = std::int16_t(first);
    shared.ComputerSecondCard = std::int16_t(randomEntryOtherThan(present, first, random));
}
