/*
 * Keeps the bytes of a settings file that could not be read whole as its backup. It first gives
 * the same file a second name and renames that over the backup; when the file system refuses, it
 * copies the bytes into a new file committed over the backup. Either way, one line on standard
 * error gives the outcome with both paths.
 */
#include "settings/DamagedFileCopy.h"

#include "settings/FileReplacement.h"
#include "shared/ErrorLine.h"
#include "shared/NativePath.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Instant, whatever the file's size, and the file itself stays in place until the recovery
// replaces it.
bool linkAsCopy(const QString& path, const QString& backup)
{
    // The reason is not needed here, because a failed link only leads on to the byte copy.
    QString error;
    return FileReplacement::linkOver(NativePath::encode(path), backup, error);
}

bool copyContents(int source, FileReplacement& copy)
{
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(source, chunk, sizeof chunk);
        // A read interrupted by a signal is tried again; a count of 0 is the end of the file and a
        // success, and a negative count is a failure.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (!copy.write(chunk, got))
            return false;
    }
}

} // namespace

QString DamagedFileCopy::backupPath(const QString& path)
{
    return path + QStringLiteral(".bak");
}

bool DamagedFileCopy::copyBytes(const QString& path, const QString& backup)
{
    const int source = ::open(NativePath::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (source < 0)
        return false;
    FileReplacement copy(backup);
    const bool copied = copy.open() && copyContents(source, copy) && copy.commit();
    ::close(source);
    return copied;
}

bool DamagedFileCopy::keep(const QString& path)
{
    const QString backup = backupPath(path);
    // The byte copy is tried only when linking fails.
    const bool kept = linkAsCopy(path, backup) || copyBytes(path, backup);
    const QList<QByteArray> paths { NativePath::encode(path), NativePath::encode(backup) };
    if (kept)
        printErrorLine(QCoreApplication::translate("SettingsFile",
                           "Twinflip: the settings file %1 could not be read whole; it is kept as %2 and rewritten"),
            paths);
    else
        printErrorLine(QCoreApplication::translate("SettingsFile",
                           "Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is"),
            paths);
    return kept;
}
