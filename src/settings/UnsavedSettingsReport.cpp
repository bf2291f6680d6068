/*
 * Prints the message about an unwritable settings file, at most once for each path.
 */
#include "settings/UnsavedSettingsReport.h"

#include "shared/ErrorLine.h"
#include "shared/NativePath.h"

#include <QCoreApplication>
#include <QSet>

void reportUnsavedSettings(const QString& path, const QString& reason)
{
    // The set lives for the whole run.
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    // The path and reason go in as native bytes, so the message names the file as the system holds
    // it.
    printErrorLine(QCoreApplication::translate("SettingsFile", "Twinflip: cannot write the settings file %1: %2",
                       "%1 is the file's path, %2 the system's reason"),
        { NativePath::encode(path), NativePath::encode(reason) });
}
