#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// What the help window may read, given that a player may put anything under the help file's name
// or into the page. The help file: a regular file, or a link to one, of at most PageMaxBytes (a
// help page is tens of kB). Whatever the page refers to (pictures, style sheets, further pages):
// only a regular file inside the help file's own folder, not through a link that leads out of it,
// nothing from the network, and at most ResourceMaxBytes (PageMaxBytes for a page). Nothing is
// waited on: a pipe or a device is refused, never read.
class HelpFileAccess {
public:
    static constexpr qint64 PageMaxBytes = 4 * 1024 * 1024;
    static constexpr qint64 ResourceMaxBytes = 1024 * 1024;

    struct Result {
        enum Status { Read, Missing, NotRegular, TooLarge, Unreadable, OutOfReach } status = Missing;
        QString path; // the local file the address names; empty for one that names none
        QByteArray bytes;
        QString reason; // why it could not be read
    };

    explicit HelpFileAccess(const QString& helpFile);

    const QString& helpFile() const { return file; }

    // `address` as the page gives it: relative to the help file, or absolute.
    Result read(const QUrl& address, bool isPage) const;

private:
    bool insideHelpFolder(const QString& path) const;

    QString file;
};
