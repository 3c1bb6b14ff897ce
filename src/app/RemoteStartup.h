#pragma once
class TForm_Main;

// The start-up sequence of remote client mode, run on the new main window
// after the splash login: the business database opened within a time bound,
// the room list loaded with a progress window, the voice, the tool windows
// and the timers, then the notices from the relay. No serial line, no
// lock-down, no off-period log. Returns false when it could not start (the
// user has been told); the program then ends.
bool RunRemoteStartup(TForm_Main& form);
