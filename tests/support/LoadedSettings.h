#pragma once

// The options as start-up leaves them after loading the settings file at a path: defaults, the
// file's read, the display names and the back design, without a window or a dialog.

#include "support/FakePlacement.h"

#include "options/CardBacks.h"
#include "options/PlayerNames.h"
#include "options/StartingOptions.h"
#include "rules/GameOptions.h"
#include "settings/SettingsFile.h"
#include "shared/OneBased.h"

// What the game window takes from the options: the names it shows and the back design it draws.
struct ShownChoices {
    OneBased<QString, 2> names;
    int back = 0;
};

inline ShownChoices loadSettings(GameOptions& options, FakePlacement& placement, const QString& path)
{
    CardBacks backs;
    backs.fill();
    ShownChoices shown;
    shown.back = backs[CardBacks::DefaultRow].BackCode;
    options
        = loadStartingOptions(backs, [&](GameOptions& read) { SettingsFile(path).read(read, placement); });
    shown.names = resolvePlayerNames(options);
    if (const auto code = backs.codeForName(options.backName()))
        shown.back = *code;
    return shown;
}

struct LoadedSettings {
    ShownChoices shown;
    FakePlacement placement;
    GameOptions options;
    QString path;

    explicit LoadedSettings(const QString& path)
        : path(path)
    {
        shown = loadSettings(options, placement, path);
    }

    // The 23 lines a full write of the current options and placement holds.
    QStringList lines() { return SettingsFile::currentLines(options, placement); }
    void writeEverything() { SettingsFile(path).writeEverything(options, placement); }
    void writePlacementOnly() { SettingsFile(path).writePlacementOnly(options, placement); }
};
