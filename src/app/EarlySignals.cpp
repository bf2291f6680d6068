/*
 * Installs the early signal handlers. A non-blocking socket pair, made only on the first call,
 * carries one byte per termination signal from the handler to whoever reads sockets[1]. SIGXFSZ
 * gets an empty handler, and the termination signals are unblocked in the calling thread. Calling
 * prepare again reinstalls the handlers on the same pair.
 */
#include "app/EarlySignals.h"

#include <cerrno>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the handler, [1] read by the relay. Both never block; neither passes to a
// started program.
int sockets[2] = { -1, -1 };

void notify(int)
{
    // The handler can interrupt code between a failing call and its check of errno, so errno is
    // put back after the write.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
    errno = savedErrno;
}

void doNothing(int)
{
}

void catchWith(int signalNumber, void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

void unblockTermination()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : EarlySignals::Termination)
        sigaddset(&set, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool makeSockets()
{
    return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) == 0;
}

} // namespace

void EarlySignals::prepare()
{
    static const bool haveSockets = makeSockets();
    catchWith(SIGXFSZ, &doNothing);
    if (haveSockets) {
        for (int signalNumber : Termination)
            catchWith(signalNumber, &notify);
    }
    unblockTermination();
}

void EarlySignals::restoreDefaults()
{
    for (int signalNumber : Termination)
        catchWith(signalNumber, SIG_DFL);
}

int EarlySignals::notificationSocket()
{
    return sockets[1];
}
