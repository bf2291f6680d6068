#include "rules/ComputerPlayer.h"

#include "rules/CardTable.h"
#include "rules/GameOptions.h"
#include "rules/RandomSource.h"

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
ComputerPlayer::Choice findKnownPair(const CardTable& table)
{
    ComputerPlayer::Choice pair;
    for (int i = 1; i <= CardTable::SlotCount; ++i) {
        if (!isSeenPresent(table, i))
            continue;
        for (int j = i + 1; j <= CardTable::SlotCount; ++j)
            if (isSeenPresent(table, j) && table[j].CardRank == table[i].CardRank) {
                pair = { i, j };
                break;
            }
    }
    return pair;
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

ComputerPlayer::ComputerPlayer(RandomSource& random, int skill, QObject* parent)
    : Player(parent)
    , random(random)
    , playingSkill(skill)
{
}

void ComputerPlayer::chooseFirstCard(const CardTable& table, int faceUp)
{
    planned = choose(table, faceUp);
    emit cardChosen(planned.first);
}

// The second card of the turn planned with the first; a turn it did not plan (it became the
// player in the middle of the turn) is planned now, around the card already face up.
void ComputerPlayer::chooseSecondCard(const CardTable& table, int first)
{
    if (planned.first != first)
        planned = choose(table, first);
    const int second = planned.second;
    planned = {};
    emit cardChosen(second);
}

ComputerPlayer::Choice ComputerPlayer::choose(const CardTable& table, int firstCard)
{
    if (random.next() * GameOptions::HighestSkill < playingSkill)
        return playFromMemory(table, firstCard);
    return playAtRandom(table, firstCard);
}

ComputerPlayer::Choice ComputerPlayer::playFromMemory(const CardTable& table, int firstCard)
{
    if (firstCard == 0) {
        if (const Choice pair = findKnownPair(table); pair.first != 0)
            return pair;
    }
    const int first = firstCard != 0 ? firstCard : randomEntry(presentSlots(table, Which::Unseen), random);
    return { first, rememberedSecondCard(table, random, first) };
}

ComputerPlayer::Choice ComputerPlayer::playAtRandom(const CardTable& table, int firstCard)
{
    const SlotList present = presentSlots(table, Which::All);
    const int first = firstCard != 0 ? firstCard : randomEntry(present, random);
    return { first, randomEntryOtherThan(present, first, random) };
}
