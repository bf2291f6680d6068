// The game as the executable starts it, then the Options command three times, on whatever display
// it is given. Each time the window manager has framed the dialog, prints how far the middle of its
// inside lies from the middle of the game window's inside, as "dx dy", and leaves it with Cancel;
// then ends through Exit.

#include "ui/GameWindow.h"
#include "options/OptionsDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {

// Long limits: a loaded machine may take its time, and a quick one never waits for them.
bool framed(QWidget& window)
{
    return QTest::qWaitForWindowExposed(&window, 20000)
        && QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 20000);
}

void reportAndCancel(GameWindow* window)
{
    OptionsDialog& options = window->optionsEditor();
    if (framed(options)) {
        const QPoint off = options.geometry().center() - window->geometry().center();
        std::printf("%d %d\n", off.x(), off.y());
    }
    options.CmdCancel->click();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto* window = new GameWindow(QCoreApplication::applicationDirPath());
    window->start();
    if (!framed(*window))
        return 2;
    for (int opening = 1; opening <= 3; ++opening) {
        window->openOptions();
        reportAndCancel(window);
    }
    std::fflush(stdout);
    window->exitGame();
    return 3; // the program must have ended through its shutdown before this
}
