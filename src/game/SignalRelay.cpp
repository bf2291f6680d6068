/*
 * Relays termination signals to the event loop through a socket pair. The handler writes one byte
 * into the first end, and a notifier on the second end runs drain, which empties it and emits
 * terminationRequested. Signals held back early are released on both paths through the
 * constructor, even when the pair cannot be made.
 */
#include "game/SignalRelay.h"

#include "game/EarlySignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int sockets[2] = { -1, -1 };

} // namespace

SignalRelay::SignalRelay(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        EarlySignals::releaseTermination();
        return;
    }
    ::fcntl(sockets[0], F_SETFL, O_NONBLOCK);
    notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalRelay::drain);
    struct sigaction action { };
    action.sa_handler = &SignalRelay::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : EarlySignals::Termination)
        ::sigaction(signalNumber, &action, nullptr);
    EarlySignals::releaseTermination();
}

SignalRelay::~SignalRelay()
{
    // Default handling comes back before the sockets close, so a late signal no longer writes to a
    // closed descriptor.
    for (int signalNumber : EarlySignals::Termination)
        ::signal(signalNumber, SIG_DFL);
    for (int& socket : sockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void SignalRelay::handle(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
}

void SignalRelay::drain()
{
    char buffer[16];
    [[maybe_unused]] const ssize_t read = ::read(sockets[1], buffer, sizeof buffer);
    emit terminationRequested();
}
