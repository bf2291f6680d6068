// Measures how long a program takes from its start to the first painted window, and how much
// memory it holds then: either the game (its real start-up on a scratch folder) or, as the floor
// to compare with, a minimal Qt program that opens an empty window.
//
//   startup_probe twinflip|minimal START_NS
//
// START_NS is the wall clock (CLOCK_REALTIME, ns) just before the process was started; the probe
// prints "<ms to first paint> <resident MB>" and ends.

#include "game/PlayTable.h"
#include "game/TableWidget.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

qint64 startNs = 0;

double residentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

qint64 nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Reports once the first paint of `watched` has been handled, then ends the process at once.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                std::printf("%.1f %.1f\n", (nowNs() - startNs) / 1e6, residentMegabytes());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen = false;
};

class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

} // namespace

int main(int argc, char** argv)
{
    startNs = argc > 2 ? QByteArray(argv[2]).toLongLong() : nowNs();
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    const bool game = argc > 1 && QByteArray(argv[1]) == "twinflip";
    QTemporaryDir scratch;
    if (game) {
        auto* window = new PlayTable(scratch.path());
        window->table()->installEventFilter(&firstPaint);
        window->Form_Load();
    } else {
        auto* window = new EmptyWindow;
        window->installEventFilter(&firstPaint);
        window->resize(621, 424);
        window->show();
    }
    return app.exec();
}
