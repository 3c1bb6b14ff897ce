#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, `systemctl stop`, Ctrl+C, a closed
// terminal) end the program in order, as the close button does: the handler
// only writes the signal's number into a pipe (the self-pipe pattern); a
// QSocketNotifier on the other end runs the stop on the main thread.
//
// install() must run before the first database attachment: the embedded
// Firebird client puts its own handlers on these signals only where the
// program has none, and its handlers detach the database and leave the
// program running without it.
#include <functional>

namespace StopSignals {
// Installs the handlers and the pipe. No Qt object is needed yet.
bool install();
// Runs `stop` (with the signal's number) on the main thread once a stop
// signal came; needs the application object. A signal that came before
// arm() is handled as soon as the event loop runs.
void arm(std::function<void(int signal)> stop);
// Whether a stop signal has been received.
bool received();
}
