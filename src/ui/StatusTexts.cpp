#include "ui/StatusTexts.h"

QString StatusTexts::score(const QString& name, int score)
{
    return name + QStringLiteral(" : ") + QString::number(score);
}

QString StatusTexts::turn(const QString& name)
{
    return name + QStringLiteral("'s Turn");
}

QString StatusTexts::newGamePrompt()
{
    return QStringLiteral("Please press [F2] if you would like to play another game.");
}

QString StatusTexts::banner(const QString& winner)
{
    if (winner.isEmpty())
        return QStringLiteral("A Tie!");
    return QStringLiteral("Congratulations\r") + winner + QStringLiteral(" Wins!");
}
