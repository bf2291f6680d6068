#pragma once

// The options as start-up leaves them after loading the settings file at a path: defaults, the
// file's read, the display names and the back design, without a window or a dialog.

#include "support/FakePlacement.h"

#include "options/CardBacks.h"
#include "options/PlayerNames.h"
#include "options/StartingOptions.h"
#include "rules/GameOptions.h"
#include "settings/SettingsFile.h"
#include "shared/CommonVariables.h"

inline void loadSettings(
    GameOptions& options, FakePlacement& placement, CommonVariables& shared, const QString& path)
{
    CardBacks backs;
    backs.fill();
    shared.CardBack = backs[CardBacks::DefaultRow].BackCode;
    options
        = loadStartingOptions(backs, [&](GameOptions& read) { SettingsFile(path).read(read, placement); });
    shared.PlayerNames = resolvePlayerNames(options);
    if (const auto code = backs.codeForName(options.backName()))
        shared.CardBack = *code;
}

struct LoadedSettings {
    CommonVariables shared;
    FakePlacement placement;
    GameOptions options;
    QString path;

    explicit LoadedSettings(const QString& path)
        : path(path)
    {
        loadSettings(options, placement, shared, path);
    }

    // The 23 lines a full write of the current options and placement holds.
    QStringList lines() { return SettingsFile::currentLines(options, placement); }
    void writeEverything() { SettingsFile(path).writeEverything(options, placement); }
    void writePlacementOnly() { SettingsFile(path).writePlacementOnly(options, placement); }
};
