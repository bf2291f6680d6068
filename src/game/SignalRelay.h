#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal delivered on the event loop. The handler only
// writes a byte to a socket; everything else happens outside it, where it is safe.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    explicit SignalRelay(QObject* parent = nullptr);
    ~SignalRelay() override;

signals:
    void terminationRequested();

private:
    static void handle(int signalNumber);
    void drain();

    QSocketNotifier* notifier = nullptr;
};
