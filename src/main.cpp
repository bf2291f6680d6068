/*
 * Starts the game: early signal setup, command line, display, main window, then the event loop.
 */
#include "game/EarlySignals.h"
#include "game/OpenDisplay.h"
#include "game/PlayTable.h"
#include "shared/CommandLine.h"

int main(int argc, char** argv)
{
    EarlySignals::prepare();
    // A command line that yields an exit code ends the program before any display is opened.
    if (const auto exitCode = handleCommandLine(argc, argv))
        return *exitCode;
    const auto app = openDisplay(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.twinflip.Twinflip"));
    PlayTable window(QCoreApplication::applicationDirPath());
    // Form_Load runs before the event loop starts.
    window.Form_Load();
    return app->exec();
}
