#include "game/EarlySignals.h"
#include "game/PlayTable.h"
#include "shared/CommandLine.h"

#include <QApplication>

int main(int argc, char** argv)
{
    EarlySignals::prepare();
    if (const auto exitCode = handleCommandLine(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.twinflip.Twinflip"));
    PlayTable window(QCoreApplication::applicationDirPath());
    window.Form_Load();
    return app.exec();
}
