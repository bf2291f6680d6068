#include "settings/DamagedFileCopy.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A second name for the file's bytes, then renamed over the old copy: instant, whatever its size,
// and the file itself stays in place until the recovery replaces it.
bool linkAsCopy(const QString& path, const QString& backup)
{
    QString staging;
    {
        QTemporaryFile name(backup + QStringLiteral(".XXXXXX"));
        if (!name.open())
            return false;
        staging = name.fileName();
    } // the placeholder is removed here; its free name takes the link
    const QByteArray from = QFile::encodeName(path), to = QFile::encodeName(staging);
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) != 0)
        return false;
    if (::rename(to.constData(), QFile::encodeName(backup).constData()) == 0)
        return true;
    ::unlink(to.constData());
    return false;
}

// Where a link is not possible (another file system behind a link, a file system without links).
bool writeAsCopy(const QString& path, const QString& backup)
{
    QFile source(path);
    QSaveFile copy(backup);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(64 * 1024);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            copy.cancelWriting();
            return false;
        }
    }
    return copy.commit();
}

} // namespace

QString DamagedFileCopy::backupPath(const QString& path)
{
    return path + QStringLiteral(".bak");
}

bool DamagedFileCopy::keep(const QString& path)
{
    const QString backup = backupPath(path);
    const bool kept = linkAsCopy(path, backup) || writeAsCopy(path, backup);
    if (kept)
        std::fprintf(stderr,
            "Twinflip: the settings file %s could not be read whole; it is kept as %s and rewritten\n",
            qPrintable(path), qPrintable(backup));
    else
        std::fprintf(stderr,
            "Twinflip: the settings file %s could not be read whole, nor kept as %s; it is left as it is\n",
            qPrintable(path), qPrintable(backup));
    return kept;
}
