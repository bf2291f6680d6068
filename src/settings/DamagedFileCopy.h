#pragma once

#include <QString>

// Before the recovery rewrites a settings file that could not be read whole, its bytes are kept
// beside it as "<file>.bak", so a typo in a hand-edited file loses nothing. One generation: the
// copy replaces any older one atomically. Says so in one line on standard error.
//
// The copy is always a new file renamed over "<file>.bak": whatever is there, a link included, is
// replaced and never written through, so a link planted there cannot steer the damaged bytes into
// another file. The settings file itself is read through a link, as the player set it.
namespace DamagedFileCopy {

QString backupPath(const QString& path);

// True when the copy is in place.
bool keep(const QString& path);

// The copy byte by byte, for where the file cannot be given a second name (it lies on another
// file system behind a link, or its file system has no hard links). True when it is in place.
bool copyBytes(const QString& path, const QString& backup);

} // namespace DamagedFileCopy
