/*
 * Deletes leftover temporary save files from the folder of the settings file's link target and
 * from the folder of its backup. remove turns the age into a cut-off time. removeTemporariesOf
 * lists each folder and deletes only the names SaveFileNames accepts as temporaries of that target
 * that isAbandoned also finds old.
 */
#include "settings/StaleSaveFiles.h"

#include "settings/DamagedFileCopy.h"
#include "shared/NativePath.h"
#include "settings/SaveFileNames.h"
#include "settings/SettingsFileKind.h"

#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isAbandoned(const QByteArray& file, std::time_t before)
{
    struct stat status { };
    // lstat judges a link by itself and S_ISREG fails for it, so a link with a temporary name is
    // never removed, nor the file it leads to.
    return ::lstat(file.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_mtime < before;
}

int removeTemporariesOf(const QString& target, std::time_t before)
{
    const QString folder = NativePath::folderOf(target);
    DIR* listing = ::opendir(NativePath::encode(folder).constData());
    // A folder that cannot be listed removes nothing.
    if (!listing)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = NativePath::decode(entry->d_name);
        const QByteArray file = NativePath::encode(folder + QLatin1Char('/') + name);
        // Only a successful unlink is counted.
        if (SaveFileNames::isTemporaryOf(target, name) && isAbandoned(file, before)
            && ::unlink(file.constData()) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

} // namespace

int StaleSaveFiles::remove(const QString& path, std::chrono::seconds age)
{
    // With an age of 60 seconds, only files last changed more than 60 seconds before now qualify.
    const std::time_t before = std::time(nullptr) - age.count();
    return removeTemporariesOf(SettingsFileKind::linkTarget(path), before)
        + removeTemporariesOf(DamagedFileCopy::backupPath(path), before);
}
