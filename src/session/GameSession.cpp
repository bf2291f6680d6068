/*
 * Builds the random source, the game and the settings file, then keeps the two players in step
 * with the options. A player whose kind is unchanged is kept, and a computer takes its new skill;
 * any other is replaced and handed to the game before the old one is deleted. Card presses go to
 * whichever person is waiting, and the options decide how much of the settings file is written.
 */
#include "session/GameSession.h"

#include "rules/ComputerPlayer.h"
#include "rules/PersonPlayer.h"

namespace {

RandomSource makeRandomSource(RandomSource::SeedFunction seeds)
{
    // An empty seed function means seeding from the clock.
    return seeds ? RandomSource(std::move(seeds)) : RandomSource();
}

} // namespace

GameSession::GameSession(RandomSource::SeedFunction seeds, SettingsLocation settings, QObject* parent)
    : QObject(parent)
    , random(makeRandomSource(std::move(seeds)))
    , play(random)
    , file(std::move(settings))
{
}

void GameSession::setOptions(const GameOptions& options)
{
    current = options;
    applyOptions();
}

void GameSession::applyOptions()
{
    play.setDelays(Game::delaysOf(current));
    std::array<Player*, 2> replaced {};
    for (int i = 0; i < 2; ++i) {
        const int player = i + 1;
        auto* computer = qobject_cast<ComputerPlayer*>(players[i]);
        if (current.isComputer(player) && computer) {
            computer->setSkill(current.skill(player));
            continue;
        }
        if (current.isPerson(player) && players[i] && !computer)
            continue;
        replaced[i] = players[i];
        if (current.isComputer(player))
            players[i] = new ComputerPlayer(random, current.skill(player), this);
        else
            players[i] = new PersonPlayer(this);
    }
    // The game gets the new players before the old ones are deleted, so it no longer refers to
    // them when they go.
    play.setPlayers(players[0], players[1]);
    for (Player* old : replaced)
        delete old;
    emit optionsApplied();
}

// One press is one card: the first person waiting takes it, and no other sees it.
void GameSession::pressCard(int slot)
{
    for (Player* player : players)
        if (auto* person = qobject_cast<PersonPlayer*>(player); person && person->press(slot))
            return;
}

void GameSession::saveSettings(const WindowPlacement& window) const
{
    if (current.remembersOnExit())
        file.writeEverything(current, window);
    else
        file.writePlacementOnly(current, window);
}
