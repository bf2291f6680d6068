#pragma once

#include <QString>
#include <chrono>

// A save is written to "<file>.XXXXXX" beside the file and renamed over it (its backup the same
// way, "<file>.bak.XXXXXX"); a kill in between leaves that temporary file behind. At start-up the
// ones clearly abandoned, unchanged for longer than `age`, are removed. A save in progress by
// another running copy is younger than that and is left alone.
namespace StaleSaveFiles {

constexpr std::chrono::seconds DefaultAge { 60 };

// Removes the abandoned temporary files of `path`; returns how many.
int remove(const QString& path, std::chrono::seconds age = DefaultAge);

} // namespace StaleSaveFiles
