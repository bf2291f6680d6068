#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes one line to standard error: `pattern`, a translated text, with "%1", "%2"... replaced by
// `parts`, bytes as the system holds them (file names that need not be UTF-8), in one pass, so a
// part that holds "%2" stays as it is.
void printErrorLine(const QString& pattern, const QList<QByteArray>& parts);
