#pragma once

#include <QString>
#include <chrono>

// The settings file and its backup are each written under a temporary name beside them (see
// SaveFileNames) and renamed into place; a kill in between can leave that temporary file behind.
// At start-up the ones clearly abandoned, unchanged for longer than `age`, are removed. A save in
// progress by another running copy is younger than that and is left alone. Only those names are
// ever removed, and only regular files: a player's own "Twinflip.ini.old" is never touched, nor a
// file that an older version of the game may have left as "Twinflip.ini.XXXXXX", which cannot be
// told from a player's.
namespace StaleSaveFiles {

constexpr std::chrono::seconds DefaultAge { 60 };

// Removes the abandoned temporary files of the settings file at `path` (beside the file a link
// there leads to, where it is written) and of its backup; returns how many.
int remove(const QString& path, std::chrono::seconds age = DefaultAge);

} // namespace StaleSaveFiles
