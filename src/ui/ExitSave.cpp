/*
 * Keeps one shutdown in a file-wide slot that an atexit handler, registered only once, takes and
 * runs at most once; destroying an ExitSave empties the slot.
 */
#include "ui/ExitSave.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<void()> shutdownAtExit;

void runShutdownAtExit()
{
    if (auto shutdown = std::exchange(shutdownAtExit, nullptr))
        shutdown();
}

} // namespace

ExitSave::ExitSave(std::function<void()> shutdown)
{
    static const bool registered = std::atexit(runShutdownAtExit) == 0;
    (void)registered;
    shutdownAtExit = std::move(shutdown);
}

ExitSave::~ExitSave()
{
    shutdownAtExit = nullptr;
}
