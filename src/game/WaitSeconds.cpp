/*
 * Waits by running a local event loop one timed slice at a time, repeating until the monotonic
 * clock shows the whole wait has passed.
 */
#include "game/WaitSeconds.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A timer interval is an int of milliseconds; longer waits are slept through in slices.
constexpr qint64 LongestSliceMs = 3600 * 1000;

} // namespace

void WaitSeconds(double seconds)
{
    if (!(seconds > 0))
        return;
    // From 9e9 seconds up, the nanosecond count would overflow qint64, so it is clamped to the
    // largest value.
    const qint64 totalNs = seconds >= 9.0e9 ? std::numeric_limits<qint64>::max() : qint64(seconds * 1e9);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (qint64 left = totalNs - clock.nsecsElapsed(); left > 0; left = totalNs - clock.nsecsElapsed()) {
        // The remaining time is rounded up to whole milliseconds, so 1.5 ms left gives 2; each
        // slice is capped at one hour.
        const qint64 sliceMs = std::min<qint64>(LongestSliceMs, (left + 999'999) / 1'000'000);
        deadline.start(int(sliceMs));
        loop.exec();
    }
}
