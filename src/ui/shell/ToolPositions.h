#pragma once
// Where the tool windows stood, as the main window stores it when it closes:
// "OptionLeft", "OptionTop", and unless the time window is docked as a bar,
// "TimeLeft", "TimeTop"; name=value pairs for one setSettings call.
#include <QStringList>

class OptionsPanel;
class ClockPanel;

QStringList toolWindowPositions(const OptionsPanel& option, const ClockPanel& time);
