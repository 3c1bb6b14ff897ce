#include "ui/shell/ToolPositions.h"
#include "ui/shell/ToolOption.h"
#include "ui/shell/ToolTime.h"

QStringList ToolWindowPositions(const TTool_Option& option, const TTool_Time& time) {
    QStringList pairs = {QStringLiteral("OptionLeft=") + QString::number(option.x()),
                         QStringLiteral("OptionTop=") + QString::number(option.y())};
    // A docked bar has its place from the screen, not from the settings.
    if (!time.docked())
        pairs << QStringLiteral("TimeLeft=") + QString::number(time.x())
              << QStringLiteral("TimeTop=") + QString::number(time.y());
    return pairs;
}
