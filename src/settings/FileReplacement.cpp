#include "settings/FileReplacement.h"

#include "shared/NativePath.h"
#include "settings/SaveFileNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Attempts at a free random name before giving up.
constexpr int NameAttempts = 16;

} // namespace

FileReplacement::FileReplacement(QString target)
    : target(std::move(target))
{
}

FileReplacement::~FileReplacement()
{
    if (fd >= 0)
        ::close(fd);
    if (!temporary.isEmpty())
        ::unlink(NativePath::encode(temporary).constData());
}

bool FileReplacement::failed()
{
    error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// The replacement is readable only by its owner until it has the old file's permissions.
bool FileReplacement::open()
{
    struct stat existing { };
    const bool keepMode
        = ::lstat(NativePath::encode(target).constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    const mode_t mode = keepMode ? 0600 : 0666;
    if (!openUnnamed(mode) && !openNamed(mode))
        return false;
    if (keepMode && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return failed();
    return true;
}

// A file without a name in the target's folder, which the commit links under a temporary name
// through /proc; a system without either gets a named file.
bool FileReplacement::openUnnamed(mode_t mode)
{
    if (::access("/proc/self/fd", X_OK) != 0)
        return false;
    fd = ::open(
        NativePath::encode(NativePath::folderOf(target)).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    return fd >= 0;
}

bool FileReplacement::openNamed(mode_t mode)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QString name = SaveFileNames::fresh(target);
        fd = ::open(NativePath::encode(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            temporary = name;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return failed();
}

bool FileReplacement::write(const char* data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::write(fd, data + done, size_t(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return failed();
        done += written;
    }
    return true;
}

// A file without a name is linked from /proc under a temporary name, which is renamed over the
// target; a file with one is renamed itself.
bool FileReplacement::commit()
{
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return failed();
    const bool renamed = temporary.isEmpty()
        ? linkOver("/proc/self/fd/" + QByteArray::number(fd), target, error)
        : ::rename(NativePath::encode(temporary).constData(), NativePath::encode(target).constData()) == 0
            || failed();
    if (renamed)
        temporary.clear();
    return renamed;
}

bool FileReplacement::linkOver(const QByteArray& source, const QString& target, QString& error)
{
    const auto failed = [&error] {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = NativePath::encode(SaveFileNames::fresh(target));
        if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return failed();
        }
        if (::rename(name.constData(), NativePath::encode(target).constData()) == 0)
            return true;
        const bool result = failed();
        ::unlink(name.constData());
        return result;
    }
    return failed();
}
