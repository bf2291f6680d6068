#include "ui/HelpFileLocation.h"

#include <QDir>
#include <QFileInfo>

QString helpFilePath(const QString& programDirectory)
{
    const QString name = QStringLiteral("Twinflip.html");
    const QString beside = QDir(programDirectory).filePath(name);
    // The data folder as the install lays it out, relative to the program's folder, so the install
    // may be moved to any prefix.
    const QString installed = QDir::cleanPath(
        QDir(programDirectory).filePath(QStringLiteral(TWINFLIP_DATA_FROM_PROGRAM "/") + name));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}
