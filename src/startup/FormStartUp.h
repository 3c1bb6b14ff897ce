#pragma once
class TForm_Main;

// The local start-up sequence run while the main window is created. Returns
// false when loading failed; the message has been shown and the program ends.
bool RunLocalStartup(TForm_Main& form);
