#include "core/admin/ReservedCommands.h"
#include "core/settings/RunState.h"

namespace {
bool loggedIn() { return CurrentOperator >= 1 && CurrentOperator <= 4; }

std::function<void(bool)>& stateView() {
    static std::function<void(bool)> view;
    return view;
}

bool reportState() {
    const bool in = loggedIn();
    if (stateView()) stateView()(in);
    return in;
}
}

const ReservedRule& RuleOf(ReservedCommand command) {
    static const ReservedRule options{{1, 3, 4}, 0};
    static const ReservedRule installer{{3}, 2, true};
    static const ReservedRule minimise{{2, 3, 4}, 1, false, true};
    static const ReservedRule hideOrDelete{{1, 3, 4}, 0, false, false, true};
    // The backup is written beside the database file: only where that file is.
    static const ReservedRule backup{{3, 4}, 3, true};
    switch (command) {
    case ReservedCommand::OperatorOptions:
    case ReservedCommand::RoomRates:
    case ReservedCommand::ToolWindowsHome: return options;
    case ReservedCommand::InstallerConfig: return installer;
    case ReservedCommand::Minimise: return minimise;
    case ReservedCommand::HideOrDeleteStays: return hideOrDelete;
    case ReservedCommand::Backup: return backup;
    }
    return options;
}

ReservedOutcome PassReservedRule(ReservedCommand command, LoginPrompt& prompt) {
    const ReservedRule& rule = RuleOf(command);
    ReservedOutcome out;
    if (!LocalMode && rule.localOnly) {
        out.loggedIn = reportState();
        return out;
    }
    if (!LocalMode && rule.freeWhenRemote) {
        out.run = true;
        out.loggedIn = reportState();
        return out;
    }
    if (rule.alwaysAsksAnew) CurrentOperator = 0;
    if (!rule.allowed.contains(CurrentOperator)) {
        out.asked = true;
        prompt.showLogin(rule.preselected);
    }
    out.run = rule.allowed.contains(CurrentOperator);
    out.loggedIn = reportState();
    return out;
}

bool LoginToggleClicked(LoginPrompt& prompt) {
    if (loggedIn()) {
        CurrentOperator = 0;
        return reportState();
    }
    prompt.showLogin(0);
    return reportState();
}

void SetLoginStateView(std::function<void(bool)> view) { stateView() = std::move(view); }
