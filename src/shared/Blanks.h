#pragma once

#include <QString>

// The text without the blanks (space characters only) at its two ends; tabs and other white space
// stay, as the settings file and the name boxes expect.
inline QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}
