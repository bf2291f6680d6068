#pragma once

#include <csignal>

// The signals the program must be ready for before its first window exists.
namespace EarlySignals {

// The first statement of main. SIGTERM, SIGINT and SIGHUP are held until the shutdown's handler
// is in place (then released by it), so a signal in the first moments ends the game like a later
// one instead of killing it unsaved. SIGXFSZ is ignored: a write beyond the file-size limit then
// fails like any other failed write, and the old settings file is kept.
void prepare();

// The signals that end the game through its shutdown.
inline constexpr int Termination[] = { SIGTERM, SIGINT, SIGHUP };

// Lets the held signals through, once their handler is installed; one that arrived meanwhile is
// delivered now.
void releaseTermination();

} // namespace EarlySignals
