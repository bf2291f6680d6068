#include "ui/HelpFileLocation.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Where the file of this name is: beside the program, else where the install lays out its data,
// relative to the program's folder, so the install may be moved to any prefix. Empty for neither.
QString foundPath(const QString& programDirectory, const QString& name)
{
    const QString beside = QDir(programDirectory).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QDir::cleanPath(
        QDir(programDirectory).filePath(QStringLiteral(TWINFLIP_DATA_FROM_PROGRAM "/") + name));
    return QFileInfo::exists(installed) ? installed : QString();
}

} // namespace

QString helpFilePath(const QString& programDirectory, const QString& language)
{
    if (!language.isEmpty()) {
        const QString translated
            = foundPath(programDirectory, QStringLiteral("Twinflip_%1.html").arg(language));
        if (!translated.isEmpty())
            return translated;
    }
    const QString english = foundPath(programDirectory, QStringLiteral("Twinflip.html"));
    return english.isEmpty() ? QDir(programDirectory).filePath(QStringLiteral("Twinflip.html")) : english;
}
