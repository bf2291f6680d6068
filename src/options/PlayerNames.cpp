/*
 * Works out the two players' names from each player's kind and name box text. resolvePlayerNames
 * copies both players out of the options, resolveDisplayNames tidies each box and picks a shown
 * name, and only the tidied box texts are written back. The shown names, which may be computer
 * names or carry suffixes, are returned to the caller.
 */
#include "options/PlayerNames.h"

#include "rules/GameOptions.h"
#include "shared/Blanks.h"

#include <QCoreApplication>

namespace {

const QString Chip = QStringLiteral("Chip");
const QString Meg = QStringLiteral("Meg");

QString tidiedBoxText(const QString& text, int player)
{
    const QString trimmed = trimBlanks(text);
    if (!trimmed.isEmpty())
        return trimmed;
    return defaultPlayerName(player);
}

// Two computers are Chip and Meg; a computer facing a person called Chip becomes Meg.
void nameTheComputers(const OneBased<PlayerNameInput, 2>& players, OneBased<QString, 2>& names)
{
    // A computer becomes Meg only when the other player is a person whose tidied name is exactly
    // Chip.
    const bool computer1 = !players[1].isPerson, computer2 = !players[2].isPerson;
    if (computer1 && computer2) {
        names[1] = Chip;
        names[2] = Meg;
    }
    if (!computer1 && computer2 && names[1] == Chip)
        names[2] = Meg;
    if (!computer2 && computer1 && names[2] == Chip)
        names[1] = Meg;
}

} // namespace

QString defaultPlayerName(int player)
{
    //: The name a player has until one is typed in
    return player == 1 ? QCoreApplication::translate("PlayerNames", "Player One")
                       : QCoreApplication::translate("PlayerNames", "Player Two");
}

ResolvedNames resolveDisplayNames(const OneBased<PlayerNameInput, 2>& players)
{
    ResolvedNames result;
    for (int i = 1; i <= 2; ++i) {
        result.boxTexts[i] = tidiedBoxText(players[i].boxText, i);
        // Every computer starts as Chip here, and nameTheComputers then gives Meg where needed.
        result.displayNames[i] = players[i].isPerson ? result.boxTexts[i] : Chip;
    }
    nameTheComputers(players, result.displayNames);
    // Two people who both typed "Ann" become "Ann (1)" and "Ann (2)".
    if (result.displayNames[1] == result.displayNames[2]) {
        result.displayNames[1] += QStringLiteral(" (1)");
        result.displayNames[2] += QStringLiteral(" (2)");
    }
    return result;
}

OneBased<QString, 2> resolvePlayerNames(GameOptions& options)
{
    OneBased<PlayerNameInput, 2> players;
    for (int i = 1; i <= 2; ++i)
        players[i] = { options.isPerson(i), options.playerName(i) };
    const ResolvedNames resolved = resolveDisplayNames(players);
    for (int i = 1; i <= 2; ++i)
        options.setPlayerName(i, resolved.boxTexts[i]);
    return resolved.displayNames;
}
