#include "settings/SettingsFolder.h"

#include "shared/NativePath.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder that cannot be looked at because of a folder above it (one that is not a folder, or a
// circle of links) is blamed on that one; otherwise on itself.
QString makeFolder(const QString& folder)
{
    const QByteArray native = NativePath::encode(folder);
    struct stat status { };
    if (::stat(native.constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? QString() : QStringLiteral("%1 is not a folder").arg(folder);
    const int error = errno;
    const QString parent = NativePath::folderOf(folder);
    if (parent != folder && (error == ENOENT || error == ENOTDIR || error == ELOOP)) {
        if (const QString problem = makeFolder(parent); !problem.isEmpty())
            return problem;
    }
    if (error == ELOOP)
        return QStringLiteral("%1: too many levels of links").arg(folder);
    if (error != ENOENT)
        return QStringLiteral("cannot create the folder %1: %2").arg(folder, systemReason(error));
    if (::mkdir(native.constData(), 0777) == 0)
        return {};
    const int made = errno;
    // Another copy of the game may have made it in the meantime.
    if (made == EEXIST && ::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return {};
    return QStringLiteral("cannot create the folder %1: %2").arg(folder, systemReason(made));
}

} // namespace

QString createFolderOf(const QString& file)
{
    return makeFolder(NativePath::folderOf(file));
}
