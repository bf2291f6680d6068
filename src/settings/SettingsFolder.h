#pragma once

#include <QString>

// Creates the folder that is to hold `file`, with any missing parents. Returns what went wrong, or
// an empty text when the folder exists.
QString createFolderOf(const QString& file);
