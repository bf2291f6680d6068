#include "settings/StaleSaveFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The names a save of `fileName` or of its backup gives its temporary file: six letters or digits.
QRegularExpression temporaryNames(const QString& fileName)
{
    return QRegularExpression(
        QStringLiteral("\\A%1(\\.bak)?\\.[A-Za-z0-9]{6}\\z").arg(QRegularExpression::escape(fileName)));
}

} // namespace

int StaleSaveFiles::remove(const QString& path, std::chrono::seconds age)
{
    const QFileInfo file(path);
    const QRegularExpression ours = temporaryNames(file.fileName());
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    QDir folder = file.absoluteDir();
    int removed = 0;
    const auto candidates = folder.entryInfoList(
        { file.fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        const bool stale = candidate.lastModified() < before;
        if (ours.match(candidate.fileName()).hasMatch() && stale && folder.remove(candidate.fileName()))
            ++removed;
    }
    return removed;
}
