#pragma once

#include <csignal>

// The signals the program must be ready for before its first window exists.
namespace EarlySignals {

// The first statement of main; the shutdown's relay calls it again. From here on SIGTERM, SIGINT and SIGHUP
// are caught by a handler that only writes a byte to a socket, which the shutdown's relay reads
// once the event loop runs: a signal in the first moments ends the game like a later one instead
// of killing it unsaved. Nothing is blocked meanwhile, so every thread, and every program that the
// game or the toolkit starts from any thread, keeps the signal mask the game was started with (the
// three are unblocked, should the game's parent have blocked them). SIGXFSZ is caught by a handler
// that does nothing: a write beyond the file-size limit then fails like any other failed write and
// the old settings file is kept, while a started program gets the default action back.
void prepare();

// The signals that end the game through its shutdown.
inline constexpr int Termination[] = { SIGTERM, SIGINT, SIGHUP };

// The socket that receives a byte for each termination signal, for the relay to read; -1 when it
// could not be made (the signals then keep their default action).
int notificationSocket();

// Gives the termination signals their default action back, once nobody reads the socket.
void restoreDefaults();

} // namespace EarlySignals
