#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal delivered on the event loop. The handler (see
// EarlySignals) only writes a byte to a socket; everything else happens here, where it is safe. A
// signal that came before the relay existed is delivered once the event loop runs.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    explicit SignalRelay(QObject* parent = nullptr);
    ~SignalRelay() override;

signals:
    void terminationRequested();

private:
    void drain();

    QSocketNotifier* notifier = nullptr;
};
