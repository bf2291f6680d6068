/*
 * Builds the icon from embedded images in seven sizes and installs it as the application's window
 * icon.
 */
#include "shared/ProgramIcon.h"

#include <QGuiApplication>

namespace {

QIcon decodedIcon()
{
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/twinflip-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon programIcon()
{
    // An icon already set, by this call or by any other code, is kept.
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(decodedIcon());
    return QGuiApplication::windowIcon();
}
