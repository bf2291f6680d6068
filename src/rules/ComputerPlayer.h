#pragma once

#include "rules/Player.h"

class RandomSource;

// The computer as a player. Before each of its turns it makes one random draw against its skill,
// which decides whether it plays from memory or at random; the chosen strategy picks two different
// present slots, which it then gives the game one at a time.
class ComputerPlayer : public Player {
    Q_OBJECT
public:
    // Two slots chosen for one turn.
    struct Choice {
        int first = 0;
        int second = 0;
    };

    ComputerPlayer(RandomSource& random, int skill, QObject* parent = nullptr);

    int skill() const { return playingSkill; }
    void setSkill(int skill) { playingSkill = skill; }

    bool isComputer() const override { return true; }
    void chooseFirstCard(const CardTable& table, int faceUp) override;
    void chooseSecondCard(const CardTable& table, int first) override;
    void stopChoosing() override { planned = {}; }

    // Plays from memory on a share of skill / GameOptions::HighestSkill of the turns: never at the
    // lowest skill, always at the highest. `firstCard`, when not 0, is a present card that is already face up and
    // must be the first of the two.
    Choice choose(const CardTable& table, int firstCard);

    // Plays a pair it has seen whenever one is on the table; otherwise turns an unseen card and,
    // when it has seen that card's partner, completes the pair from memory.
    Choice playFromMemory(const CardTable& table, int firstCard = 0);

    // Turns two present cards at random, ignoring what has been seen.
    Choice playAtRandom(const CardTable& table, int firstCard = 0);

private:
    RandomSource& random;
    int playingSkill;
    Choice planned;
};
