#pragma once

class CardTable;
class RandomSource;
struct CommonVariables;

// The computer's two ways of choosing its two cards. Each leaves its choice, two different present
// slots, in ComputerFirstCard and ComputerSecondCard. `firstCard`, when not 0, is a present card
// that is already face up and must be the first of the two.

// Plays a pair it has seen whenever one is on the table; otherwise turns an unseen card and,
// when it has seen that card's partner, completes the pair from memory.
void ComputerPlayStrategyWin(
    const CardTable& table, RandomSource& random, CommonVariables& shared, int firstCard = 0);

// Turns two present cards at random, ignoring what has been seen.
void ComputerPlayStrategyLoose(
    const CardTable& table, RandomSource& random, CommonVariables& shared, int firstCard = 0);
