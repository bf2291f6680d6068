#pragma once

#include <QByteArray>
#include <QString>

// Reads a file that the player may have replaced by anything: only a regular file (or a link to
// one) is read, and no more of it than the caller can use. The open does not wait, so a pipe with
// no writer is refused instead of stalling the program, and a device that never ends is not read.
namespace RegularFile {

struct Contents {
    enum Status { Read, Missing, NotRegular, Unreadable } status = Missing;
    QByteArray bytes; // at most the limit asked for
    bool cut = false; // the file holds more than the limit
    QString reason; // why it could not be read
};

Contents readAtMost(const QString& path, qint64 maxBytes);

} // namespace RegularFile
