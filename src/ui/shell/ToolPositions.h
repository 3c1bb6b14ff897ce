#pragma once
// Where the tool windows stood, as the main window stores it when it closes:
// "OptionLeft", "OptionTop", and unless the time window is docked as a bar,
// "TimeLeft", "TimeTop"; name=value pairs for one SetSettings call.
#include <QStringList>

class TTool_Option;
class TTool_Time;

QStringList ToolWindowPositions(const TTool_Option& option, const TTool_Time& time);
