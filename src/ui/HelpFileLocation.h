#pragma once

#include <QString>

// The help file "Twinflip.html", or its translation "Twinflip_de.html" for `language` "de" where
// there is one: beside the program (a build, or an install in a folder of its own), else in the
// installed data folder. When the English page is in neither, the path beside the program, which
// the help window names as missing.
QString helpFilePath(const QString& programDirectory, const QString& language = QString());
