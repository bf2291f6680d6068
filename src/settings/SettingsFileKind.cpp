#include "settings/SettingsFileKind.h"

#include <QFile>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
