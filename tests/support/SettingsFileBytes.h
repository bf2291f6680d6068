#pragma once

// A settings file as bytes, from the 23 values of its lines (empty for lines without one), each
// line after its key text and ended by CR LF.

#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

inline QByteArray settingsFileBytes(const QStringList& values)
{
    QByteArray bytes;
    for (int i = 0; i < SettingsFile::LineCount; ++i)
        bytes += (SettingsLines[i].keyText() + values.value(i)).toUtf8() + "\r\n";
    return bytes;
}

inline bool writeSettingsFile(const QString& path, const QStringList& values)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(settingsFileBytes(values)) > 0;
}
