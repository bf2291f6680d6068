#include "shared/RegularFileRead.h"

#include "shared/NativePath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads up to `maxBytes` + 1 bytes, so a longer file is known to be longer.
bool readUpToLimit(int fd, qint64 maxBytes, QByteArray& bytes)
{
    bytes.resize(maxBytes + 1);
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

RegularFile::Contents RegularFile::readAtMost(const QString& path, qint64 maxBytes)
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
    const bool read = readUpToLimit(fd, maxBytes, contents.bytes);
    if (!read)
        contents.reason = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    contents.status = read ? Contents::Read : Contents::Unreadable;
    contents.cut = contents.bytes.size() > maxBytes;
    if (contents.cut)
        contents.bytes.truncate(maxBytes);
    // Gives back the room kept for the limit: a small file read against a large limit, or a
    // picture the help page keeps, holds no more than its size.
    contents.bytes.squeeze();
    return contents;
}
