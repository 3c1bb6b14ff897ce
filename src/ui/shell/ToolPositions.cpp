#include "ui/shell/ToolPositions.h"
#include "ui/shell/OptionsPanel.h"
#include "ui/shell/ClockPanel.h"

QStringList toolWindowPositions(const OptionsPanel& option, const ClockPanel& time) {
    QStringList pairs = {QStringLiteral("OptionLeft=") + QString::number(option.x()),
                         QStringLiteral("OptionTop=") + QString::number(option.y())};
    // A docked bar has its place from the screen, not from the settings.
    if (!time.docked())
        pairs << QStringLiteral("TimeLeft=") + QString::number(time.x())
              << QStringLiteral("TimeTop=") + QString::number(time.y());
    return pairs;
}
