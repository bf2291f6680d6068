#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class Game;

// What happens in the game, said in short sentences for a player who listens rather than looks:
// a card turned up with its face and place, a pair taken with the new score, a non-pair with whose
// turn it now is, a new deal, and the end of a game. Every sentence is built from the game's
// signals and its numbers. The sentences of one step of the game (the last pair, the winner and
// the prompt) are said together as one message once the step is over, so that a screen reader,
// which cuts short what it is saying for each new message, says them all.
//
// The keyboard's frame is said too where the player needs it: when the table gets the focus back,
// and when the card under it is taken, after the pair, since the frame then moves to another card.
class GameAnnouncer : public QObject {
    Q_OBJECT
public:
    // A player's display name, for player 1 or 2.
    using NameOf = std::function<QString(int player)>;
    // The slot under the keyboard's frame, 0 for none.
    using MarkedSlot = std::function<int()>;

    // Made before the view connects to the game, so that it learns of a pair while the frame still
    // lies on the card taken.
    GameAnnouncer(const Game& game, NameOf nameOf, MarkedSlot markedSlot, QObject* parent = nullptr);

    // Says where the frame is, if it is on a card.
    void announceFrame();
    // Says the scores, and whose turn it is with the pairs left, or that the game is over.
    void announceStatus();

signals:
    void announced(const QString& message);

private:
    void say(const QString& sentence);
    QString place(int slot) const;
    void announceCollected();
    void announceTurnedUp(int slot);
    void announcePair(int first, int second);
    void announceNonPair();
    void announceDeal();
    void announceGameOver(int winner);
    QString turnOf(int player) const;
    static QString anotherGame();

    const Game& game;
    NameOf name;
    MarkedSlot marked;
    QStringList collected;
    bool frameTaken = false; // the card under the frame went in this step
};
