#include "app/SignalRelay.h"

#include "app/EarlySignals.h"

#include <QSocketNotifier>
#include <unistd.h>

SignalRelay::SignalRelay(QObject* parent)
    : QObject(parent)
{
    EarlySignals::prepare();
    const int socket = EarlySignals::notificationSocket();
    if (socket < 0)
        return;
    notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalRelay::drain);
}

SignalRelay::~SignalRelay()
{
    EarlySignals::restoreDefaults();
}

// Another relay in the same process may have read the bytes first; then there is nothing to do.
void SignalRelay::drain()
{
    char buffer[16];
    bool received = false;
    while (::read(notifier->socket(), buffer, sizeof buffer) > 0)
        received = true;
    if (received)
        emit terminationRequested();
}
