/*
 * Fills a new value's delay captions, keeps a skill within its range and turns a delay's caption
 * into seconds, capped at that delay's longest.
 */
#include "rules/GameOptions.h"

#include "rules/NumberText.h"

#include <algorithm>

GameOptions::GameOptions()
{
    for (int delay = 1; delay <= DelayCount; ++delay)
        delays[delay] = defaultDelayCaption(delay);
}

QString GameOptions::defaultDelayCaption(int delay)
{
    switch (delay) {
    case FlipTimeOnMatch:
        return QStringLiteral("2");
    case TimeBetweenComputerMatches:
        return QStringLiteral("15");
    default:
        return QStringLiteral("3");
    }
}

void GameOptions::setSkill(int player, int skill)
{
    players[player].skill = std::clamp(skill, LowestSkill, HighestSkill);
}

double GameOptions::delaySeconds(Delay delay) const
{
    const double seconds = NumberText::secondsFromCaption(delays[delay]);
    // A flip caption of "90" gives 10 seconds, while a caption for the time between computer
    // matches gives at most 60.
    return std::min(seconds, double(longestDelay(delay)));
}
