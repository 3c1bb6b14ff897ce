#include "support/AdminTestSupport.h"
#include <gtest/gtest.h>

namespace {
using C = ReservedCommand;

const char* nameOf(C c) {
    switch (c) {
    case C::OperatorOptions: return "operator options";
    case C::RoomRates: return "room rates";
    case C::ToolWindowsHome: return "tool windows home";
    case C::InstallerConfig: return "installer configuration";
    case C::Minimise: return "minimise";
    case C::HideOrDeleteStays: return "hide or delete stays";
    case C::Backup: return "backup";
    }
    return "?";
}
}

TEST(ReservedCommands, AllowedSetsAndPreselectedAccounts) {
    const struct { C command; QList<int> allowed; int preselected; } table[] = {
        {C::OperatorOptions, {1, 3, 4}, 0}, {C::RoomRates, {1, 3, 4}, 0},  {C::ToolWindowsHome, {1, 3, 4}, 0},
        {C::InstallerConfig, {3}, 2},       {C::Minimise, {2, 3, 4}, 1},   {C::HideOrDeleteStays, {1, 3, 4}, 0},
        {C::Backup, {3, 4}, 3},
    };
    for (const auto& row : table) {
        EXPECT_EQ(ruleOf(row.command).allowed, row.allowed) << nameOf(row.command);
        EXPECT_EQ(ruleOf(row.command).preselected, row.preselected) << nameOf(row.command);
    }
}

TEST(ReservedCommands, LoginRuleByCommandModeAndLoggedInOperator) {
    const struct {
        C command;
        bool local;
        int before;   // session.operatorNumber before
        int loginAs;  // what the dialog does: 0 cancel, else OK as that operator
        int asked;    // preselected position of the dialog shown, -1 none
        bool run;
        int after;    // session.operatorNumber after
    } table[] = {
        // Not logged in: the dialog with the command's account; run when the login is allowed.
        {C::OperatorOptions, true, 0, 1, 0, true, 1},
        {C::RoomRates, true, 0, 4, 0, true, 4},
        {C::ToolWindowsHome, true, 0, 0, 0, false, 0},
        {C::InstallerConfig, true, 0, 3, 2, true, 3},
        {C::Minimise, true, 0, 2, 1, true, 2},
        // Logged in as operator 2, room rates: the first account is offered;
        // cancelling leaves operator 2 logged in and opens nothing.
        {C::RoomRates, true, 2, 0, 0, false, 2},
        // A successful login outside the allowed set stays logged in.
        {C::InstallerConfig, true, 1, 1, 2, false, 1},
        {C::OperatorOptions, true, 2, 2, 0, false, 2},
        // Already allowed: no dialog.
        {C::Minimise, true, 4, 0, -1, true, 4},
        {C::OperatorOptions, true, 1, 0, -1, true, 1},
        // Remote client mode: the installer configuration does nothing, minimising needs no login.
        {C::InstallerConfig, false, 0, 3, -1, false, 0},
        {C::InstallerConfig, false, 3, 3, -1, false, 3},
        {C::Minimise, false, 0, 0, -1, true, 0},
        // The backup: operators 3 and 4, at the front desk only.
        {C::Backup, true, 0, 4, 3, true, 4},
        {C::Backup, true, 1, 1, 3, false, 1},
        {C::Backup, false, 4, 4, -1, false, 4},
        {C::RoomRates, false, 0, 1, 0, true, 1},
        // The daily list's hide / delete always asks anew, even for an allowed operator.
        {C::HideOrDeleteStays, true, 3, 1, 0, true, 1},
        {C::HideOrDeleteStays, true, 4, 4, 0, true, 4},
        {C::HideOrDeleteStays, true, 4, 0, 0, false, 0},
        {C::HideOrDeleteStays, true, 0, 2, 0, false, 2},
        {C::HideOrDeleteStays, false, 1, 3, 0, true, 3},
    };
    GlobalsGuard guard;
    Session session;
    for (const auto& row : table) {
        session.localMode = row.local;
        session.operatorNumber = row.before;
        ScriptedLogin login(row.loginAs);
        const ReservedOutcome out = passReservedRule(row.command, session, login);
        const std::string where = std::string(nameOf(row.command)) + (row.local ? " local" : " remote") +
                                  " before " + std::to_string(row.before) + " login " + std::to_string(row.loginAs);
        EXPECT_EQ(login.asked, row.asked < 0 ? QList<int>{} : QList<int>{row.asked}) << where;
        EXPECT_EQ(out.asked, row.asked >= 0) << where;
        EXPECT_EQ(out.run, row.run) << where;
        EXPECT_EQ(int(session.operatorNumber), row.after) << where;
        EXPECT_EQ(out.loggedIn, row.after > 0) << where;
    }
}

TEST(ReservedCommands, OperatorThreeOpensEveryCommandWithoutADialog) {
    GlobalsGuard guard;
    Session session;
    session.localMode = true;
    for (C c : {C::OperatorOptions, C::RoomRates, C::ToolWindowsHome, C::InstallerConfig, C::Minimise}) {
        session.operatorNumber = 3;
        ScriptedLogin login(1);
        EXPECT_TRUE(passReservedRule(c, session, login).run) << nameOf(c);
        EXPECT_TRUE(login.asked.isEmpty()) << nameOf(c);
        EXPECT_EQ(session.operatorNumber, 3) << nameOf(c);
    }
}

TEST(ReservedCommands, LoginToggleFollowsTheRealLoginState) {
    GlobalsGuard guard;
    Session session;
    session.localMode = true;
    QList<bool> shown;
    setLoginStateView([&](bool in) { shown << in; });

    // Logged in: a click logs out at once, without a dialog.
    session.operatorNumber = 2;
    ScriptedLogin cancel(0);
    EXPECT_FALSE(loginToggleClicked(session, cancel));
    EXPECT_EQ(session.operatorNumber, 0);
    EXPECT_TRUE(cancel.asked.isEmpty());
    // Logged out: a click asks with the first account; cancelled stays up.
    EXPECT_FALSE(loginToggleClicked(session, cancel));
    EXPECT_EQ(cancel.asked, QList<int>{0});
    ScriptedLogin asTwo(2);
    EXPECT_TRUE(loginToggleClicked(session, asTwo));
    EXPECT_EQ(session.operatorNumber, 2);
    // The daily list logs out before asking; a failed login there leaves the
    // toggle up as well, although that command does not own the toggle.
    EXPECT_FALSE(passReservedRule(C::HideOrDeleteStays, session, cancel).loggedIn);
    EXPECT_EQ(shown, (QList<bool>{false, false, true, false}));

    setLoginStateView({});
    session.operatorNumber = 1;
    EXPECT_FALSE(loginToggleClicked(session, cancel)); // no view installed: still fine
}
