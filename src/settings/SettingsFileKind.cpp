/*
 * Guards the settings path with POSIX calls. stat decides whether the path may be replaced,
 * readlink follows a chain of links one step at a time up to MaxLinks, and reportNotRegular prints
 * at most once per path.
 */
#include "settings/SettingsFileKind.h"

#include "shared/ErrorLine.h"
#include "shared/NativePath.h"

#include <QCoreApplication>

#include <QSet>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links in a row as the system itself follows.
constexpr int MaxLinks = 40;

} // namespace

SettingsFileKind::Contents SettingsFileKind::readRegular(const QString& path)
{
    return RegularFile::readAtMost(path, MaxBytes);
}

SettingsFileKind::Replacing SettingsFileKind::mayBeReplaced(const QString& path, QString& reason)
{
    struct stat status { };
    // stat follows links, so a link to a regular file is Allowed, and a link to nothing gives
    // ENOENT and is Allowed too.
    if (::stat(NativePath::encode(path).constData(), &status) == 0)
        return S_ISREG(status.st_mode) ? Replacing::Allowed : Replacing::NotRegular;
    if (errno == ENOENT)
        return Replacing::Allowed;
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return Replacing::Unreachable;
}

QString SettingsFileKind::linkTarget(const QString& path)
{
    QString current = path;
    for (int depth = 0; depth < MaxLinks; ++depth) {
        // readlink writes no closing null, so only the returned length of the buffer is decoded.
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length
            = ::readlink(NativePath::encode(current).constData(), target.data(), target.size());
        // readlink fails on a name that is not a link, so current is the final name.
        if (length < 0)
            return current;
        const QString next = NativePath::decode(target.left(length));
        // A relative target counts from the link's own folder: "/home/u/a" linking to "b.ini"
        // gives "/home/u/b.ini".
        current = next.startsWith(QLatin1Char('/')) ? next
                                                    : NativePath::folderOf(current) + QLatin1Char('/') + next;
    }
    return path;
}

void SettingsFileKind::reportNotRegular(const QString& path)
{
    // Kept for the life of the process: the report may come while it exits.
    static auto* reported = new QSet<QString>;
    // A repeated path prints nothing.
    if (reported->contains(path))
        return;
    reported->insert(path);
    printErrorLine(QCoreApplication::translate("SettingsFile",
                       "Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone"),
        { NativePath::encode(path) });
}
