#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The player may replace the file there: the folder is writable (the file is replaced by renaming a
// new one over it) and so is the file, if it exists.
bool mayWriteBeside(const QString& directory, const QString& file)
{
    const QFileInfo info(file);
    return QFileInfo(directory).isWritable() && (!info.exists() || info.isWritable());
}

} // namespace

SettingsLocation::SettingsLocation(QString path)
    : SettingsLocation(path, path)
{
}

SettingsLocation::SettingsLocation(QString writePath, QString startingValuesPath)
    : written(std::move(writePath))
    , startingValues(std::move(startingValuesPath))
{
}

SettingsLocation SettingsLocation::choose(const QString& programDirectory, const QString& configHome)
{
    const QString beside = QDir(programDirectory).filePath(QLatin1String(FileName));
    if (mayWriteBeside(programDirectory, beside))
        return SettingsLocation(beside);
    return SettingsLocation(
        QDir(configHome).filePath(QStringLiteral("twinflip/") + QLatin1String(FileName)), beside);
}

SettingsLocation SettingsLocation::forProgram(const QString& programDirectory)
{
    return choose(programDirectory, userConfigHome());
}

// A relative path in the variable is ignored, as the XDG base directory rules ask.
QString SettingsLocation::userConfigHome()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return configHome;
    return QDir::home().filePath(QStringLiteral(".config"));
}

QString SettingsLocation::readPath() const
{
    if (QFileInfo::exists(written) || !QFileInfo::exists(startingValues))
        return written;
    return startingValues;
}
