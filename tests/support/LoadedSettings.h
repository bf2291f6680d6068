#pragma once

// The options as start-up leaves them after loading the settings file at a path: defaults, the
// file's "Read", the display names and the back design, all on plain stores without a dialog.

#include "support/FakeOptions.h"
#include "support/FakePlacement.h"

#include "options/CardBacks.h"
#include "options/StartingOptions.h"
#include "settings/ManageINIFile.h"
#include "shared/CommonVariables.h"

inline void loadSettings(
    FakeOptions& options, FakePlacement& placement, CommonVariables& shared, const QString& path)
{
    CardBacks backs;
    backs.fill();
    loadStartingOptions(options, shared, backs,
        [&] { ManageINIFile(options, placement, path).ProcessINIFile(QStringLiteral("Read")); });
}

struct LoadedSettings {
    CommonVariables shared;
    FakePlacement placement;
    FakeOptions options;
    QString path;

    explicit LoadedSettings(const QString& path)
        : path(path)
    {
        loadSettings(options, placement, shared, path);
    }

    // The 23 lines a full write of the current options and placement holds.
    QStringList lines() { return ManageINIFile(options, placement, QString()).currentLines(); }
    void process(const QString& command) { ManageINIFile(options, placement, path).ProcessINIFile(command); }
};
