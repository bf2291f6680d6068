/*
 * Builds the status bar's and banner's words through Qt's translation under the "StatusTexts"
 * context, each with a note for translators. A text about a player comes back as a pattern still
 * holding "%1", which the caller fills with the name; only the banner puts its name in here.
 */
#include "ui/StatusTexts.h"

#include <QCoreApplication>

namespace {

QString translated(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("StatusTexts", text, comment);
}

} // namespace

// The number goes in with the name's own placeholder in one substitution, so the pattern keeps
// "%1" for the name.
QString StatusTexts::scorePattern(int score)
{
    // For a score of 12 the translated "%1 : %2" becomes "%1 : 12", because the two-argument arg
    // does not scan what it has just inserted.
    return translated("%1 : %2", "A player's score in the status bar: %1 is the player's name, %2 the points")
        .arg(QStringLiteral("%1"), QString::number(score));
}

QString StatusTexts::turnPattern()
{
    return translated("%1's Turn", "The status bar during a game: %1 is the name of the player who plays now");
}

QString StatusTexts::newGamePrompt()
{
    return translated("Please press [F2] if you would like to play another game.");
}

QString StatusTexts::banner(const QString& winner)
{
    if (winner.isEmpty())
        return translated("A Tie!", "The banner over the table when a game ends with equal scores");
    return translated("Congratulations", "The banner's first line when a game has a winner") + QLatin1Char('\r')
        + translated("%1 Wins!", "The banner's second line: %1 is the winner's name").arg(winner);
}
