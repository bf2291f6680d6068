#pragma once

#include "rules/Player.h"

// A player at the table: the view passes on every card pressed, and the card is chosen only while
// the game waits for this player.
class PersonPlayer : public Player {
    Q_OBJECT
public:
    using Player::Player;

    bool isComputer() const override { return false; }
    void chooseFirstCard(const CardTable&, int) override { waiting = true; }
    void chooseSecondCard(const CardTable&, int) override { waiting = true; }
    void stopChoosing() override { waiting = false; }

    // A card pressed on the table (mouse or keyboard); whether the game was waiting for this
    // player's card. One press is one card: once a player has taken it, no other may.
    bool press(int slot);

private:
    bool waiting = false;
};
