#pragma once

#include "rules/CardTable.h"

#include <QObject>
#include <QTimer>
#include <array>

class GameOptions;
class Player;
class RandomSource;

// One game of memory after another on the table of 52 cards: whose turn it is, the scores, and
// the course of a turn, paced by the game's own timer. The two players are asked for their cards
// and answer with slots; what happens is told by signals that carry slots and numbers, never text.
//
// A turn runs through these phases: the player chooses a first card, then a second; a computer
// is first given a moment, and pauses between its two cards. Two cards face up stay so for a
// while, then a pair leaves the table and its player goes again, or the cards turn back and the
// turn passes. When the last pair has gone the game is over; two computers deal again after a
// while. A deal asked for in the middle of a move is made when the move ends, and the rest of the
// move runs without pauses.
class Game : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        NotDealt,
        ComputerAboutToMove, // the moment before a computer's turn
        ChoosingFirstCard,
        ChoosingSecondCard,
        BetweenComputerCards,
        ShowingPair,
        ShowingNonPair,
        GameOver,
        BetweenComputerGames,
    };

    // How long each pause lasts, in seconds.
    struct Delays {
        double onMatch = 2;
        double onNoMatch = 3;
        double betweenComputerCards = 3;
        double betweenComputerGames = 15;
    };
    // The pauses the options set, each read from its caption and kept within its range.
    static Delays delaysOf(const GameOptions& options);
    static constexpr int TurnMomentMs = 500;

    explicit Game(RandomSource& random, QObject* parent = nullptr);

    const CardTable& table() const { return cards; }
    Phase phase() const { return current; }
    // Player 1 or 2.
    int currentPlayer() const { return mover; }
    int score(int player) const { return scores.at(player - 1); }
    // 1 or 2 for the higher score once the game is over, 0 for a tie.
    int winner() const;
    bool isDealPending() const { return dealPending; }
    bool isHeld() const { return held; }
    // Whether a pause (or a computer's moment before its turn) is running.
    bool isPausing() const { return timer.isActive(); }
    // The length of the pause running, in milliseconds.
    int pauseLength() const { return timer.interval(); }

    // The players are not owned. A player changed in the middle of a turn takes the turn over.
    void setPlayers(Player* one, Player* two);
    void setDelays(const Delays& delays) { pauses = delays; }

    // Deals at once, or when the move in progress ends.
    void deal();
    // While held (a modal dialog is open), the game makes no move: a pause that runs out ends
    // when the hold is released, and a computer's turn waits for it.
    void hold();
    void release();
    // Ends the pause in progress at once, as if its time had run out; for driving the game without
    // an event loop.
    void skipPause();

    // The table as the game deals it; for tests that lay out a known table.
    CardTable& tableForTesting() { return cards; }

signals:
    void dealt();
    void phaseChanged(Game::Phase phase);
    void cardTurnedUp(int slot);
    void pairTaken(int first, int second);
    void nonPairTurnedBack(int first, int second);
    void scoreChanged(int player, int score);
    void turnPassed(int player);
    void gameOver(int winner);

private:
    Player* playerOf(int player) const { return players.at(player - 1); }
    bool isComputer(int player) const;
    bool isBusy() const;
    void setPhase(Phase phase);
    void pauseFor(double seconds, Phase phase);
    void pauseEnded();
    void dealNow();
    void startTurn();
    void askForCard();
    void cardChosen(int slot);
    void takeFirstCard(int slot);
    void takeSecondCard(int slot);
    void showTwoCards();
    void endMove();
    void endGame();
    int faceUpCard() const;

    CardTable cards;
    std::array<Player*, 2> players {};
    Delays pauses;
    QTimer timer;
    Phase current = Phase::NotDealt;
    int mover = 1;
    std::array<int, 2> scores {};
    std::array<int, 2> turned {}; // the turn's first and second card
    bool dealPending = false;
    bool held = false;
    bool pauseRanOut = false;
};
