#include "settings/SettingsFileKind.h"

#include <QFile>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

SettingsFileKind::Contents SettingsFileKind::readRegular(const QString& path)
{
    return RegularFile::readAtMost(path, MaxBytes);
}

bool SettingsFileKind::mayBeReplaced(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

void SettingsFileKind::reportNotRegular(const QString& path)
{
    // Kept for the life of the process: the report may come while it exits.
    static auto* reported = new QSet<QString>;
    if (reported->contains(path))
        return;
    reported->insert(path);
    std::fprintf(stderr,
        "Twinflip: %s is not a regular file; the game plays on the defaults and leaves it alone\n",
        qPrintable(path));
}
