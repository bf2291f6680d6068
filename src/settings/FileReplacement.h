#pragma once

#include <QString>
#include <sys/types.h>

// A new file for `target`, written beside it and renamed over it once complete, so that the target
// is always either the old file or the new one, never a part of either. The target is taken as it
// stands: a link there is replaced by the new file, never written through (a caller that means to
// follow a link resolves it first). Where the system allows, the new file has no name until it is
// complete, so a kill while it is written leaves nothing behind; its name before the rename, and
// otherwise from the start, is one of SaveFileNames, which the cleanup at start-up recognises.
// An existing file's permissions carry over to its replacement.
class FileReplacement {
public:
    explicit FileReplacement(QString target);
    ~FileReplacement(); // an unfinished file is removed
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool open();
    // All of it, or false.
    bool write(const char* data, qint64 size);
    // Puts the complete file on disk and renames it over the target.
    bool commit();
    // Why the last step failed.
    QString errorString() const { return error; }

    // Gives the file `source` (a path as the system takes it) a second name, a temporary one
    // beside `target`, and renames that over `target`: instant whatever the size, and `source`
    // stays as it is. False, with `error` set, when the file system cannot do it.
    static bool linkOver(const QByteArray& source, const QString& target, QString& error);

private:
    bool openUnnamed(mode_t mode);
    bool openNamed(mode_t mode);
    bool failed();

    QString target;
    QString temporary; // empty while the new file has no name
    int fd = -1;
    QString error;
};
