#pragma once

#include <QString>

// Before the recovery rewrites a settings file that could not be read whole, its bytes are kept
// beside it as "<file>.bak", so a typo in a hand-edited file loses nothing. One generation: the
// copy replaces any older one atomically. Says so in one line on standard error.
namespace DamagedFileCopy {

QString backupPath(const QString& path);

// True when the copy is in place.
bool keep(const QString& path);

} // namespace DamagedFileCopy
