#pragma once

#include <QString>

// The help file "Twinflip.html": beside the program (a build, or an install in a folder of its own),
// else in the installed data folder. When it is in neither, the path beside the program, which the
// help window names as missing.
QString helpFilePath(const QString& programDirectory);
