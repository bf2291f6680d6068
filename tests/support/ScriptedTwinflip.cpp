// The game exactly as the executable starts it, followed by one scripted way out, so tests can
// watch the real shutdown (which ends the process) from outside:
//
//   scripted-twinflip f3 | close | destroy | deal-deferred-then-f3
//                     | deal-in-computer-move-then-f3 | deal-in-computer-move-dealt-then-f3

#include "ui/GameWindow.h"
#include "rules/Game.h"
#include "rules/GameOptions.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

void afterMs(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, std::move(action));
}

// Runs `action` as soon as `ready` holds, looking every few milliseconds.
void once(std::function<bool()> ready, std::function<void()> action)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, ready, action] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(5);
}

// The seconds each delay pauses the game now.
void reportDelays(GameWindow* window)
{
    QStringList delays;
    for (int k = 1; k <= 4; ++k)
        delays << window->currentOptions().delayCaption(k);
    const int pending = window->game().isDealPending();
    std::printf("pending %d, delays %s\n", pending, qPrintable(delays.join(' ')));
}

bool isBetweenTheComputersCards(const Game& game)
{
    return game.phase() == Game::Phase::BetweenComputerCards;
}

// Deal (F2) while the computer is between its two cards, which defers the deal; report what the
// deferral left, then Exit before the move has ended.
void dealDuringAMoveThenExit(GameWindow* window)
{
    const Game& game = window->game();
    once([&game] { return isBetweenTheComputersCards(game); },
        [window] {
            QTest::keyClick(window, Qt::Key_F2);
            reportDelays(window);
            QTest::keyClick(window, Qt::Key_F3);
        });
}

// Deal (F2) while the computer is between its two cards, and report what the deferral left;
// then Exit, at once or once the move has ended and the deferred deal has been made.
void dealDuringAComputersMove(GameWindow* window, bool awaitTheDeal)
{
    Game& game = window->game();
    once([&game] { return isBetweenTheComputersCards(game); },
        [window, &game, awaitTheDeal] {
            auto dealt = std::make_shared<bool>(false);
            QObject::connect(&game, &Game::dealt, window, [dealt] { *dealt = true; });
            QTest::keyClick(window, Qt::Key_F2);
            reportDelays(window);
            once([dealt, awaitTheDeal] { return !awaitTheDeal || *dealt; },
                [window] {
                    reportDelays(window);
                    QTest::keyClick(window, Qt::Key_F3);
                });
        });
}

void runScript(const QString& script, GameWindow* window)
{
    if (script == "f3")
        afterMs(200, [window] { QTest::keyClick(window, Qt::Key_F3); });
    else if (script == "close")
        afterMs(200, [window] { window->close(); });
    else if (script == "destroy")
        afterMs(200, [window] { delete window; });
    else if (script == "deal-deferred-then-f3")
        afterMs(200, [window] { dealDuringAMoveThenExit(window); });
    else if (script == "deal-in-computer-move-then-f3")
        dealDuringAComputersMove(window, false);
    else if (script == "deal-in-computer-move-dealt-then-f3")
        dealDuringAComputersMove(window, true);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto* window = new GameWindow(QCoreApplication::applicationDirPath());
    window->start();
    runScript(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), window);
    app.exec();
    return 3; // the program must have ended through its shutdown before this
}
