// How much processor time the game uses while it pauses: a person turns two cards that do not
// match, the game shows them for the given number of seconds inside the event loop, and the CPU
// time used is printed divided by the wall time.
//
//   wait_cpu [SECONDS]   (default 10)

#include "rules/Game.h"
#include "rules/PersonPlayer.h"
#include "rules/RandomSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The first card of another rank than slot 1's.
int missingPartner(const CardTable& table)
{
    int slot = 2;
    while (table[slot].CardRank == table[1].CardRank)
        ++slot;
    return slot;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QString(argv[1]).toDouble() : 10.0;
    RandomSource random;
    Game game(random);
    PersonPlayer one, two;
    game.setPlayers(&one, &two);
    game.setDelays({ 2, seconds, 3, 15 });
    game.deal();
    QObject::connect(&game, &Game::turnPassed, &app, &QCoreApplication::quit);
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    one.press(1);
    one.press(missingPartner(game.table()));
    app.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("waited %.3f s, CPU %.4f s, %.3f %% of one core\n", elapsed, cpu, 100.0 * cpu / elapsed);
    return 0;
}
