/*
 * Blocks the termination signals on the calling thread until they are released, and ignores
 * SIGXFSZ.
 */
#include "game/EarlySignals.h"

#include <pthread.h>

namespace {

void maskTermination(int how)
{
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : EarlySignals::Termination)
        sigaddset(&set, signalNumber);
    // Threads created later inherit this mask.
    pthread_sigmask(how, &set, nullptr);
}

} // namespace

void EarlySignals::prepare()
{
    maskTermination(SIG_BLOCK);
    std::signal(SIGXFSZ, SIG_IGN);
}

void EarlySignals::releaseTermination()
{
    maskTermination(SIG_UNBLOCK);
}
