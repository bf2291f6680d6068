#include "settings/SettingsFolder.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

QString createFolderOf(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (!error)
        return {};
    return QStringLiteral("cannot create the folder %1: %2")
        .arg(folder, QString::fromLocal8Bit(error.message().c_str()));
}
