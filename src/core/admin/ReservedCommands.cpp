/*
 * Decides whether a reserved command may run, from a fixed rule per command, the session's mode
 * and its operator level. passReservedRule settles the remote cases first, then logs out or asks
 * for a login where the rule demands it, and judges the level that results. It and the login
 * toggle both end in reportState, which hands the login state to the one installed view.
 */
#include "core/admin/ReservedCommands.h"
#include "core/settings/Session.h"

namespace {
std::function<void(bool)>& stateView() {
    static std::function<void(bool)> view;
    return view;
}

bool reportState(const Session& session) {
    const bool in = session.loggedIn();
    // Calling an empty std::function throws, so with no view installed the state is only returned.
    if (stateView()) stateView()(in);
    return in;
}
}

const ReservedRule& ruleOf(ReservedCommand command) {
    using enum OperatorLevel;
    // The preselected account is a position in the login dialog (level - 1).
    static const ReservedRule options{{Manager, Installer, Owner}, 0};
    static const ReservedRule installer{{Installer}, 2, true};
    static const ReservedRule minimise{{Counter, Installer, Owner}, 1, false, true};
    static const ReservedRule hideOrDelete{{Manager, Installer, Owner}, 0, false, false, true};
    // The backup is written beside the database file: only where that file is.
    static const ReservedRule backup{{Installer, Owner}, 3, true};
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

ReservedOutcome passReservedRule(ReservedCommand command, Session& session, LoginPrompt& prompt) {
    const ReservedRule& rule = ruleOf(command);
    ReservedOutcome out;
    if (!session.localMode && rule.localOnly) {
        out.loggedIn = reportState(session);
        return out;
    }
    if (!session.localMode && rule.freeWhenRemote) {
        out.run = true;
        out.loggedIn = reportState(session);
        return out;
    }
    // Logging out must precede the level test, so that an operator who is already allowed still
    // gets the dialog. The logout stands even if that dialog is cancelled.
    if (rule.alwaysAsksAnew) session.logOut();
    if (!rule.allowed.contains(session.operatorLevel)) {
        out.asked = true;
        prompt.showLogin(session, rule.preselected);
    }
    // The level is tested again instead of using showLogin's result: a Counter login for RoomRates
    // closes with OK, yet run stays false.
    out.run = rule.allowed.contains(session.operatorLevel);
    out.loggedIn = reportState(session);
    return out;
}

bool loginToggleClicked(Session& session, LoginPrompt& prompt) {
    if (session.loggedIn()) {
        session.logOut();
        return reportState(session);
    }
    prompt.showLogin(session, 0);
    return reportState(session);
}

void setLoginStateView(std::function<void(bool)> view) { stateView() = std::move(view); }
