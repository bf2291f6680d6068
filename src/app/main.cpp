#include "app/EarlySignals.h"
#include "app/OpenDisplay.h"
#include "app/SignalRelay.h"
#include "ui/GameWindow.h"
#include "shared/CommandLine.h"
#include "shared/ProgramLanguage.h"

int main(int argc, char** argv)
{
    EarlySignals::prepare();
    if (const auto exitCode = handleCommandLine(argc, argv))
        return *exitCode;
    const auto app = openDisplay(argc, argv);
    ProgramLanguage::install(*app);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.twinflip.Twinflip"));
    GameWindow window(QCoreApplication::applicationDirPath());
    // A termination signal, also one that came during the start-up, ends the game as Exit does.
    QObject::connect(new SignalRelay(&window), &SignalRelay::terminationRequested, &window, &GameWindow::quit);
    window.start();
    return app->exec();
}
