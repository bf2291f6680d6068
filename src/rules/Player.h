#pragma once

#include <QObject>

class CardTable;

// One of the two players as the game sees it. The game asks the player whose turn it is for a
// card and the player answers with cardChosen(), at once (the computer) or later (a person, when a
// card is pressed). The game passes over an answer it did not ask for and a card it cannot turn.
class Player : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A computer is given a moment before each of its turns, and two computers play game after game.
    virtual bool isComputer() const = 0;
    // The game waits for the first card of a turn. `faceUp` is a card already face up (its player
    // was changed in the middle of a turn), which a computer then takes as its first card; else 0.
    virtual void chooseFirstCard(const CardTable& table, int faceUp) = 0;
    // The game waits for the second card of a turn; `first` is face up.
    virtual void chooseSecondCard(const CardTable& table, int first) = 0;
    // The game no longer waits for a card from this player.
    virtual void stopChoosing() { }

signals:
    void cardChosen(int slot);
};
