#pragma once

class CardTable;
class RandomSource;
struct CommonVariables;

// The computer as a player. Before each of its selections it makes one random draw against its
// skill, which decides whether it plays from memory or at random; the chosen strategy leaves its
// choice, two different present slots, in ComputerFirstCard and ComputerSecondCard. `firstCard`,
// when not 0, is a present card that is already face up and must be the first of the two.
class ComputerPlayer {
public:
    ComputerPlayer(const CardTable& table, RandomSource& random, CommonVariables& shared);

    // Plays from memory on a share of skill / GameOptions::HighestSkill of the selections: never at the
    // lowest skill, always at the highest.
    void chooseCards(int skill, int firstCard);

    // Plays a pair it has seen whenever one is on the table; otherwise turns an unseen card and,
    // when it has seen that card's partner, completes the pair from memory.
    void ComputerPlayStrategyWin(int firstCard = 0);

    // Turns two present cards at random, ignoring what has been seen.
    void ComputerPlayStrategyLoose(int firstCard = 0);

private:
    const CardTable& table;
    RandomSource& random;
    CommonVariables& shared;
};
