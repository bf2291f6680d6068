#pragma once

// Waits until a process has put a handler on a signal, so that a test's signal reaches the
// program's shutdown instead of the default action that kills it outright, however slowly the
// program starts (as under the sanitizers on a busy machine).

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <sys/types.h>

inline bool catchesSignal(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    }
    return false;
}

inline bool waitUntilCatching(qint64 pid, int signalNumber, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!catchesSignal(pid, signalNumber)) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}
