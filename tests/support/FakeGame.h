#pragma once

// The game with no window and no view: two persons and two computers to choose from, the random
// source seeded, and what the game tells recorded. Pauses run out only when a test ends them.

#include "rules/ComputerPlayer.h"
#include "rules/Game.h"
#include "rules/GameOptions.h"
#include "rules/PersonPlayer.h"
#include "rules/RandomSource.h"

#include <array>
#include <vector>

struct FakeGame {
    RandomSource random;
    Game game;
    PersonPlayer person1, person2;
    ComputerPlayer computer1, computer2;
    std::array<bool, 2> computer {};
    int deals = 0;
    std::vector<int> winners;
    // Every slot the game turned up, in order.
    std::vector<int> turnedUp;

    explicit FakeGame(std::uint64_t seed = 1)
        : random([seed] { return seed; })
        , game(random)
        , computer1(random, GameOptions::DefaultSkill)
        , computer2(random, GameOptions::DefaultSkill)
    {
        QObject::connect(&game, &Game::dealt, [this] { ++deals; });
        QObject::connect(&game, &Game::gameOver, [this](int winner) { winners.push_back(winner); });
        QObject::connect(&game, &Game::cardTurnedUp, [this](int slot) { turnedUp.push_back(slot); });
        usePlayers();
    }

    // Makes a player the computer (or a person again); the game takes the change at once.
    void makeComputer(int player, bool isComputer = true)
    {
        computer[player - 1] = isComputer;
        usePlayers();
    }
    void usePlayers()
    {
        game.setPlayers(computer[0] ? static_cast<Player*>(&computer1) : &person1,
            computer[1] ? static_cast<Player*>(&computer2) : &person2);
    }

    CardTable& table() { return game.tableForTesting(); }

    // A card pressed on the table; the person whose turn it is turns it.
    void press(int slot)
    {
        if (!person1.press(slot))
            person2.press(slot);
    }
    // Ends every pause as it comes until the game waits for a person or is over.
    void runPauses()
    {
        while (game.isPausing() && game.phase() != Game::Phase::BetweenComputerGames)
            game.skipPause();
    }
};
