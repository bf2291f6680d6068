#pragma once

#include "shared/RegularFileRead.h"

#include <QString>

// Guards around the settings file's path: only a regular file, or a link to one, is ever read or
// replaced, and no more of it is read than the format can use. A pipe, a device or a folder under
// that name would otherwise stall the start (a pipe blocks the open, a device never ends) or be
// replaced by the next save.
namespace SettingsFileKind {

// More than the 23 lines can sensibly hold, names included; a file whose 23 lines do not end
// within it is treated as damaged.
constexpr qint64 MaxBytes = 1024 * 1024;

using Contents = RegularFile::Contents;

// Opens without waiting (a pipe with no writer would block the open) and reads only a regular
// file, at most MaxBytes of it.
Contents readRegular(const QString& path);

enum class Replacing {
    Allowed, // nothing is at the path, or a regular file (through a link or not)
    NotRegular,
    Unreachable, // the path cannot be looked at: a circle of links, a folder that may not be searched
};
// Whether the file at `path` may be replaced; `reason` says why not when it is Unreachable.
Replacing mayBeReplaced(const QString& path, QString& reason);

// The file that `path` finally names when it is a link (a relative link counts from its own
// folder); `path` itself when it is no link or its links go round in a circle. The settings file is
// written there, so a link the player made stays a link.
QString linkTarget(const QString& path);

// One line on standard error, the first time a path is found not to be a regular file.
void reportNotRegular(const QString& path);

} // namespace SettingsFileKind
