// The timed wait: it keeps handling events until its time is up, and a wait of no time handles
// none.

#include "game/WaitSeconds.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cmath>

class TestWaitSeconds : public QObject {
    Q_OBJECT
private slots:
    void noTimeHandlesNoEvents_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -5.0;
        QTest::newRow("not a number") << std::nan("");
    }
    void noTimeHandlesNoEvents()
    {
        QFETCH(double, seconds);
        bool handled = false;
        QMetaObject::invokeMethod(
            this, [&] { handled = true; }, Qt::QueuedConnection);
        WaitSeconds(seconds);
        QVERIFY(!handled);
        QCoreApplication::processEvents();
        QVERIFY(handled);
    }

    void handlesEventsUntilItsTimeIsUp()
    {
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        QElapsedTimer clock;
        clock.start();
        WaitSeconds(0.15);
        QVERIFY(clock.nsecsElapsed() >= 150'000'000);
        QVERIFY(ticks >= 3);
    }

    void nestedWaitsEachKeepTheirOwnEnd()
    {
        QElapsedTimer clock;
        clock.start();
        qint64 innerEnded = 0;
        QTimer::singleShot(10, [&] {
            WaitSeconds(0.2);
            innerEnded = clock.nsecsElapsed();
        });
        WaitSeconds(0.05);
        // The outer wait cannot return before the nested one it is running inside.
        QVERIFY(innerEnded >= 200'000'000);
    }
};

QTEST_MAIN(TestWaitSeconds)
#include "tst_waitseconds.moc"
