#pragma once

#include <QString>

// Creates the folder that is to hold `file`, with any missing parents. Returns what went wrong,
// naming the folder at fault ("/x is not a folder", "/x: too many levels of links", "cannot create
// the folder /x/y: ..."), or an empty text when the folder exists.
QString createFolderOf(const QString& file);
