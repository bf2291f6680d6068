#include "settings/SettingsLocation.h"

#include "shared/NativePath.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// A folder from the environment, its bytes kept as they are (see NativePath).
QString folderFromEnvironment(const char* name)
{
    return NativePath::decode(qgetenv(name));
}

QString joined(const QString& folder, const QString& relative)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + relative : folder + QLatin1Char('/') + relative;
}

bool exists(const QString& path)
{
    struct stat status { };
    return ::stat(NativePath::encode(path).constData(), &status) == 0;
}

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
        joined(configHome, QStringLiteral("twinflip/") + QLatin1String(FileName)), beside);
}

SettingsLocation SettingsLocation::forProgram(const QString& programDirectory)
{
    return choose(programDirectory, userConfigHome());
}

// A relative path in the variable is ignored, as the XDG base directory rules ask. $HOME's bytes
// are kept as they are too; Qt's own home folder stands in when it is unset.
QString SettingsLocation::userConfigHome()
{
    const QString configHome = folderFromEnvironment("XDG_CONFIG_HOME");
    if (configHome.startsWith(QLatin1Char('/')))
        return configHome;
    const QString home = folderFromEnvironment("HOME");
    return joined(home.isEmpty() ? QDir::homePath() : home, QStringLiteral(".config"));
}

QString SettingsLocation::readPath() const
{
    if (exists(written) || !exists(startingValues))
        return written;
    return startingValues;
}
