#include "settings/SettingsFileKind.h"

#include "settings/NativePath.h"

#include <QSet>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links in a row as the system itself follows.
constexpr int MaxLinks = 40;

// Reads up to MaxBytes + 1 bytes, so a longer file is known to be longer.
bool readUpToLimit(int fd, QByteArray& bytes)
{
    bytes.resize(SettingsFileKind::MaxBytes + 1);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return true;
}

} // namespace

SettingsFileKind::Contents SettingsFileKind::readRegular(const QString& path)
{
    Contents contents;
    const int fd = ::open(NativePath::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        contents.status = errno == ENOENT ? Contents::Missing : Contents::Unreadable;
        contents.reason = QString::fromLocal8Bit(std::strerror(errno));
        return contents;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        contents.status = Contents::NotRegular;
        contents.reason = QStringLiteral("not a regular file");
        return contents;
    }
    const bool read = readUpToLimit(fd, contents.bytes);
    if (!read)
        contents.reason = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    contents.status = read ? Contents::Read : Contents::Unreadable;
    contents.cut = contents.bytes.size() > MaxBytes;
    if (contents.cut)
        contents.bytes.truncate(MaxBytes);
    return contents;
}

SettingsFileKind::Replacing SettingsFileKind::mayBeReplaced(const QString& path, QString& reason)
{
    struct stat status { };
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
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length
            = ::readlink(NativePath::encode(current).constData(), target.data(), target.size());
        if (length < 0)
            return current;
        const QString next = NativePath::decode(target.left(length));
        current = next.startsWith(QLatin1Char('/')) ? next
                                                    : NativePath::folderOf(current) + QLatin1Char('/') + next;
    }
    return path;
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
        NativePath::encode(path).constData());
}
