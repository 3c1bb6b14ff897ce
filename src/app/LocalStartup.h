#pragma once
class TForm_Main;

// The local start-up sequence, run on the new main window: the room list on
// the local database, the voice, the serial line, the tool windows and the
// timers. Returns false (and the window says startedOk() false) when loading
// failed; the message has been shown and the program ends.
bool RunLocalStartup(TForm_Main& form);
