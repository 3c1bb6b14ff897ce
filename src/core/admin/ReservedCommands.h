#pragma once
// The login rule of the commands reserved to operators, and the login toggle
// of the main window's top bar. No window here: the login dialog is reached
// through LoginPrompt, which the board implements with the real dialog and
// tests answer directly.
#include "core/rooms/RoomCodes.h"
#include <QList>
#include <QString>
#include <functional>

struct Session;

class LoginPrompt {
public:
    virtual ~LoginPrompt() = default;
    // Shows the login dialog with account `position` (0-3) preselected; true
    // when it closed with OK (it has then logged the account into `session`).
    virtual bool showLogin(Session& session, int position) = 0;
};

enum class ReservedCommand {
    OperatorOptions,  // "사용자 옵션"
    RoomRates,        // "객실요금 설정"
    ToolWindowsHome,  // "폼 초기위치로.."
    InstallerConfig,  // "개발회사 옵션"
    Minimise,         // "프로그램 최소화"
    HideOrDeleteStays, // the daily stay list's hide / delete of marked stays
    Backup             // "백업"
};

struct ReservedRule {
    QList<OperatorLevel> allowed;
    int preselected = 0;       // account position 0-3 shown first in the dialog
    bool localOnly = false;    // away from the front desk the command does nothing
    bool freeWhenRemote = false; // away from the front desk it runs without a login
    bool alwaysAsksAnew = false; // logs out first and always shows the dialog
};

const ReservedRule& ruleOf(ReservedCommand command);

struct ReservedOutcome {
    bool run = false;      // carry out the command
    bool asked = false;    // the login dialog was shown
    bool loggedIn = false; // state for the login toggle afterwards: somebody logged in
};

// Runs the rule for `command` with the session's mode and operator.
// A successful login with an account outside the allowed set leaves that
// account logged in; a cancelled one changes nothing.
ReservedOutcome passReservedRule(ReservedCommand command, Session& session, LoginPrompt& prompt);

// The login toggle was clicked. Logged in: log out at once. Otherwise: the
// login dialog with the first account. Returns the state the toggle must show
// (down while somebody is logged in).
bool loginToggleClicked(Session& session, LoginPrompt& prompt);

// Where the login state is shown (the main window's login toggle). Installed
// once by the main window; every rule run and toggle click reports the state
// afterwards, so the toggle is right even after a command opened elsewhere
// (the daily stay list) logged out. An empty function removes it.
void setLoginStateView(std::function<void(bool loggedIn)> view);
