#pragma once

#include <QByteArray>
#include <QString>

// File names as the system holds them: bytes, most often UTF-8 but not always. Qt's own file name
// conversion turns a byte that is not UTF-8 into U+FFFD, so a folder named that way would be made
// under another name and never found again. Here each such byte becomes a lone surrogate,
// U+DC80 to U+DCFF, that turns back into the same byte: every name survives the trip unchanged.
// Every file-system call of the settings files and the help goes through encode().
namespace NativePath {

QString decode(const QByteArray& bytes);
// Also the bytes to show in a message, so it names the file the player has.
QByteArray encode(const QString& path);

// The folder that holds `path`: "/" for one at the top, "." for a name without a folder.
QString folderOf(const QString& path);
// The last part of `path`, after its last slash.
QString nameOf(const QString& path);

} // namespace NativePath
