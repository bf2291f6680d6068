/*
 * Fills the table of 23 lines with reader and writer functions made from templates. The templates
 * take a player number, a delay number or a WindowPlacement member pointer, so each row holds
 * plain function pointers. A reader returns Taken, NotANumber or Refused. numberedInOrder checks
 * at compile time that row i holds number i + 1, which the readers and writers rely on when they
 * index by number.
 */
#include "settings/SettingsLines.h"

#include "rules/GameOptions.h"
#include "settings/SettingsText.h"
#include "rules/NumberText.h"
#include "shared/Rounding.h"
#include "shared/WindowPlacement.h"

#include <cmath>

namespace {

using Reading = SettingsLine::Reading;

// Anything but "Person", in any case but this one, makes the player the computer.
template <int Player> Reading readKind(GameOptions& options, WindowPlacement&, const QString& value)
{
    options.setPerson(Player, value == QLatin1String("Person"));
    return Reading::Taken;
}

template <int Player> QString writeKind(const GameOptions& options, const WindowPlacement&)
{
    return options.isPerson(Player) ? QStringLiteral("Person") : QStringLiteral("Computer");
}

template <int Player> Reading readName(GameOptions& options, WindowPlacement&, const QString& value)
{
    options.setPlayerName(Player, value);
    return Reading::Taken;
}

template <int Player> QString writeName(const GameOptions& options, const WindowPlacement&)
{
    return options.playerName(Player);
}

template <int Player> Reading readSkill(GameOptions& options, WindowPlacement&, const QString& value)
{
    const auto skill = NumberText::parse(value);
    if (!skill)
        return Reading::NotANumber;
    options.setSkill(Player, Rounding::toInt32(*skill));
    return Reading::Taken;
}

template <int Player> QString writeSkill(const GameOptions& options, const WindowPlacement&)
{
    return QString::number(options.skill(Player));
}

// A delay's caption is taken as it stands, letters included.
template <int Delay> Reading readDelay(GameOptions& options, WindowPlacement&, const QString& value)
{
    options.setDelayCaption(Delay, value);
    return Reading::Taken;
}

template <int Delay> QString writeDelay(const GameOptions& options, const WindowPlacement&)
{
    return options.delayCaption(Delay);
}

Reading readBack(GameOptions& options, WindowPlacement&, const QString& value)
{
    options.setBackName(value);
    return Reading::Taken;
}

QString writeBack(const GameOptions& options, const WindowPlacement&)
{
    return options.backName();
}

// Only "Yes", in this case, ticks the box.
Reading readRemember(GameOptions& options, WindowPlacement&, const QString& value)
{
    options.setRemembersOnExit(value == QLatin1String("Yes"));
    return Reading::Taken;
}

QString writeRemember(const GameOptions& options, const WindowPlacement&)
{
    return options.remembersOnExit() ? QStringLiteral("Yes") : QStringLiteral("No");
}

// A finite number of twips, which the window may still refuse (while maximised, for instance).
template <bool (WindowPlacement::*Set)(float)>
Reading readPlacement(GameOptions&, WindowPlacement& window, const QString& value)
{
    const auto number = NumberText::parse(value);
    // The parsed number is checked after conversion to float, so a value whose float is infinite
    // or NaN counts as NotANumber, the same as text that does not parse.
    const float twips = number ? float(*number) : 0;
    if (!number || !std::isfinite(twips))
        return Reading::NotANumber;
    // The setter's false answer becomes Refused, a damaged-file failure distinct from a bad
    // number.
    return (window.*Set)(twips) ? Reading::Taken : Reading::Refused;
}

template <float (WindowPlacement::*Get)() const>
QString writePlacement(const GameOptions&, const WindowPlacement& window)
{
    return SettingsText::plainDecimal((window.*Get)());
}

template <bool (WindowPlacement::*Set)(float), float (WindowPlacement::*Get)() const>
constexpr SettingsLine placementLine(int number, const char* key)
{
    // The final true marks the row as a placement line, one of the four that writePlacementOnly
    // rewrites.
    return { number, key, readPlacement<Set>, writePlacement<Get>, true };
}

constexpr std::array<SettingsLine, SettingsLineCount> Table = { {
    { 1, "[Twinflip]" },
    { 2, " " },
    { 3, "Player 1 = ", readKind<1>, writeKind<1> },
    { 4, "Player 1 Person Name = ", readName<1>, writeName<1> },
    { 5, "Player 1 Computer Skill = ", readSkill<1>, writeSkill<1> },
    { 6, " " },
    { 7, "Player 2 = ", readKind<2>, writeKind<2> },
    { 8, "Player 2 Person Name = ", readName<2>, writeName<2> },
    { 9, "Player 2 Computer Skill = ", readSkill<2>, writeSkill<2> },
    { 10, " " },
    { 11, "Match Flip Time = ", readDelay<1>, writeDelay<1> },
    { 12, "No Match Flip Time = ", readDelay<2>, writeDelay<2> },
    { 13, "Time Between Computer Selections = ", readDelay<3>, writeDelay<3> },
    { 14, "Time Between Computer Matches = ", readDelay<4>, writeDelay<4> },
    { 15, " " },
    { 16, "Card Back = ", readBack, writeBack },
    { 17, " " },
    { 18, "Save Options on Exit = ", readRemember, writeRemember },
    { 19, " " },
    placementLine<&WindowPlacement::setHeight, &WindowPlacement::Height>(20, "Height = "),
    placementLine<&WindowPlacement::setWidth, &WindowPlacement::Width>(21, "Width  = "),
    placementLine<&WindowPlacement::setTop, &WindowPlacement::Top>(22, "Top    = "),
    placementLine<&WindowPlacement::setLeft, &WindowPlacement::Left>(23, "Left   = "),
} };

// The reader and the writers find a line by its number.
constexpr bool numberedInOrder()
{
    // A row out of place would make texts[line.number - 1] and lines[line.number - 1] point at
    // another line's text.
    for (int i = 0; i < SettingsLineCount; ++i)
        if (Table[i].number != i + 1)
            return false;
    return true;
}
static_assert(numberedInOrder());

} // namespace

const std::array<SettingsLine, SettingsLineCount> SettingsLines = Table;

QString SettingsLine::text(const GameOptions& options, const WindowPlacement& window) const
{
    return write ? keyText() + write(options, window) : keyText();
}
