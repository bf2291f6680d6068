// The game exactly as the executable starts it, followed by one scripted way out, so tests can
// watch the real shutdown (which ends the process) from outside:
//
//   scripted-twinflip f3 | close | destroy | deal-deferred-then-f3

#include "game/GameEngine.h"
#include "game/PlayTable.h"
#include "options/frmOptions.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

void afterMs(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, std::move(action));
}

// Deal while a move is in progress, which defers the deal and zeroes the delays; report what the
// deferral left, then Exit before the move has ended.
void dealDuringAMoveThenExit(PlayTable* window)
{
    GameState& state = window->engine().state();
    state.ComputerBusy = true;
    QTest::keyClick(window, Qt::Key_F2);
    QStringList delays;
    for (int k = 1; k <= 4; ++k)
        delays << window->options().delayCaption(k);
    std::printf("pending %d, delays %s\n", int(state.NewGamePending), qPrintable(delays.join(' ')));
    QTest::keyClick(window, Qt::Key_F3);
}

void runScript(const QString& script, PlayTable* window)
{
    if (script == "f3")
        afterMs(200, [window] { QTest::keyClick(window, Qt::Key_F3); });
    else if (script == "close")
        afterMs(200, [window] { window->close(); });
    else if (script == "destroy")
        afterMs(200, [window] { delete window; });
    else if (script == "deal-deferred-then-f3")
        afterMs(200, [window] { dealDuringAMoveThenExit(window); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto* window = new PlayTable(QCoreApplication::applicationDirPath());
    window->Form_Load();
    runScript(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), window);
    app.exec();
    return 3; // the program must have ended through its shutdown before this
}
