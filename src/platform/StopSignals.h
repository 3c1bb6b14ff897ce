#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, `systemctl stop`, Ctrl+C, a closed
// terminal) end the program in order, as the close button does.
//
// install() runs first thing in main, before any thread exists: it blocks
// the three signals in the main thread, so that every thread started later
// (the database engine's, Qt's, the serial line's) has them blocked too, and
// one thread of ours takes them with sigwait and writes the signal's number
// into a pipe; a QSocketNotifier on the other end runs the stop on the main
// thread. So no signal ever interrupts a thread in the middle of its work
// (the embedded database engine did not survive being interrupted on its
// way out), and the database client's own handlers never see them.
//
// Children inherit a blocked mask: a child started by the program gets the
// signals unblocked (UnblockedChildSignals in the child, or
// releaseForChildren() before a last start on the way out).
#include <functional>

namespace StopSignals {
// Blocks the signals and starts the waiting thread. No Qt object is needed yet.
bool install();
// Runs `stop` (with the signal's number) on the main thread once a stop
// signal came; needs the application object. A signal that came before
// arm() is handled as soon as the event loop runs.
void arm(std::function<void(int signal)> stop);
// Whether a stop signal has been received.
bool received();
// Unblocks the signals in the calling thread (for a process started after
// the program has finished its work: the restart command).
void releaseForChildren();
}
