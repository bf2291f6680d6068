// How much processor time the program uses while it waits: runs one WaitSeconds of the given
// length inside the event loop and prints the CPU time used divided by the wall time.
//
//   wait_cpu [SECONDS]   (default 10)

#include "game/WaitSeconds.h"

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QString(argv[1]).toDouble() : 10.0;
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    WaitSeconds(seconds);
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("waited %.3f s, CPU %.4f s, %.3f %% of one core\n", elapsed, cpu, 100.0 * cpu / elapsed);
    return 0;
}
