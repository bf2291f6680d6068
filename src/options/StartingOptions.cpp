#include "options/StartingOptions.h"

#include "rules/ComputerPlayer.h"
#include "options/CardBacks.h"
#include "options/OptionsStore.h"
#include "options/PlayerNames.h"
#include "shared/CommonVariables.h"
#include "shared/OptionValues.h"

namespace {

void setDefaults(OptionValues& options, CommonVariables& shared, const CardBacks& backs)
{
    for (int player = 1; player <= 2; ++player) {
        options.setPerson(player, true);
        options.setPlayerName(player, defaultPlayerName(player));
        options.setSkill(player, ComputerPlayer::DefaultSkill);
    }
    shared.CardBack = backs[CardBacks::DefaultRow].BackCode;
    options.setBackName(backs[CardBacks::DefaultRow].BackName);
    options.setDelayCaption(OptionsStore::FlipTimeOnMatch, QStringLiteral("2"));
    options.setDelayCaption(OptionsStore::FlipTimeOnNoMatch, QStringLiteral("3"));
    options.setDelayCaption(OptionsStore::FlipTimeBetweenComputerSelections, QStringLiteral("3"));
    options.setDelayCaption(OptionsStore::TimeBetweenComputerMatches, QStringLiteral("15"));
    options.setRemembersOnExit(false);
}

} // namespace

void loadStartingOptions(OptionValues& options, CommonVariables& shared, const CardBacks& backs,
    const std::function<void()>& readSettings)
{
    setDefaults(options, shared, backs);
    readSettings();
    resolvePlayerNames(options, shared);
    // A name that matches no design keeps the default design.
    if (const auto code = backs.codeForName(options.backName()))
        shared.CardBack = *code;
}

void resolvePlayerNames(OptionValues& options, CommonVariables& shared)
{
    OneBased<PlayerNameInput, 2> players;
    for (int i = 1; i <= 2; ++i)
        players[i] = { options.isPerson(i), options.playerName(i) };
    const ResolvedNames resolved = resolveDisplayNames(players);
    for (int i = 1; i <= 2; ++i) {
        options.setPlayerName(i, resolved.boxTexts[i]);
        shared.PlayerNames[i] = resolved.displayNames[i];
    }
}
