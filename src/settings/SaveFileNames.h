#pragma once

#include <QString>

// The names under which a new settings file, or a new backup of one, is written before it is
// renamed over the file it replaces: ".<file name>.twinflip-save-" and six letters or digits,
// hidden, beside the file. A player would not give a file such a name, so the cleanup of a save
// cut short by a kill takes these names alone and never a player's own "Twinflip.ini.old".
namespace SaveFileNames {

// A new temporary path beside `target`, made of random letters and digits.
QString fresh(const QString& target);

// True when `fileName` (a name without its folder) is a temporary name of `target`.
bool isTemporaryOf(const QString& target, const QString& fileName);

} // namespace SaveFileNames
