#include "support/AdminTestSupport.h"
#include <gtest/gtest.h>

namespace {
using C = ReservedCommand;
using L = OperatorLevel;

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
    using enum OperatorLevel;
    const struct { C command; QList<OperatorLevel> allowed; int preselected; } table[] = {
        {C::OperatorOptions, {Manager, Installer, Owner}, 0}, {C::RoomRates, {Manager, Installer, Owner}, 0},
        {C::ToolWindowsHome, {Manager, Installer, Owner}, 0}, {C::InstallerConfig, {Installer}, 2},
        {C::Minimise, {Counter, Installer, Owner}, 1},        {C::HideOrDeleteStays, {Manager, Installer, Owner}, 0},
        {C::Backup, {Installer, Owner}, 3},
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
        L before;   // session.operatorLevel before
        L loginAs;  // what the dialog does: None cancels, else OK as that operator
        int asked;    // preselected position of the dialog shown, -1 none
        bool run;
        L after;    // session.operatorLevel after
    } table[] = {
        // Not logged in: the dialog with the command's account; run when the login is allowed.
        {C::OperatorOptions, true, L::None, L::Manager, 0, true, L::Manager},
        {C::RoomRates, true, L::None, L::Owner, 0, true, L::Owner},
        {C::ToolWindowsHome, true, L::None, L::None, 0, false, L::None},
        {C::InstallerConfig, true, L::None, L::Installer, 2, true, L::Installer},
        {C::Minimise, true, L::None, L::Counter, 1, true, L::Counter},
        // Logged in as operator 2, room rates: the first account is offered;
        // cancelling leaves operator 2 logged in and opens nothing.
        {C::RoomRates, true, L::Counter, L::None, 0, false, L::Counter},
        // A successful login outside the allowed set stays logged in.
        {C::InstallerConfig, true, L::Manager, L::Manager, 2, false, L::Manager},
        {C::OperatorOptions, true, L::Counter, L::Counter, 0, false, L::Counter},
        // Already allowed: no dialog.
        {C::Minimise, true, L::Owner, L::None, -1, true, L::Owner},
        {C::OperatorOptions, true, L::Manager, L::None, -1, true, L::Manager},
        // Remote client mode: the installer configuration does nothing, minimising needs no login.
        {C::InstallerConfig, false, L::None, L::Installer, -1, false, L::None},
        {C::InstallerConfig, false, L::Installer, L::Installer, -1, false, L::Installer},
        {C::Minimise, false, L::None, L::None, -1, true, L::None},
        // The backup: operators 3 and 4, at the front desk only.
        {C::Backup, true, L::None, L::Owner, 3, true, L::Owner},
        {C::Backup, true, L::Manager, L::Manager, 3, false, L::Manager},
        {C::Backup, false, L::Owner, L::Owner, -1, false, L::Owner},
        {C::RoomRates, false, L::None, L::Manager, 0, true, L::Manager},
        // The daily list's hide / delete always asks anew, even for an allowed operator.
        {C::HideOrDeleteStays, true, L::Installer, L::Manager, 0, true, L::Manager},
        {C::HideOrDeleteStays, true, L::Owner, L::Owner, 0, true, L::Owner},
        {C::HideOrDeleteStays, true, L::Owner, L::None, 0, false, L::None},
        {C::HideOrDeleteStays, true, L::None, L::Counter, 0, false, L::Counter},
        {C::HideOrDeleteStays, false, L::Manager, L::Installer, 0, true, L::Installer},
    };
    Session session;
    for (const auto& row : table) {
        session.localMode = row.local;
        session.operatorLevel = row.before;
        ScriptedLogin login(row.loginAs);
        const ReservedOutcome out = passReservedRule(row.command, session, login);
        const std::string where = std::string(nameOf(row.command)) + (row.local ? " local" : " remote") +
                                  " before " + std::to_string(storedCode(row.before)) + " login " + std::to_string(storedCode(row.loginAs));
        EXPECT_EQ(login.asked, row.asked < 0 ? QList<int>{} : QList<int>{row.asked}) << where;
        EXPECT_EQ(out.asked, row.asked >= 0) << where;
        EXPECT_EQ(out.run, row.run) << where;
        EXPECT_EQ(session.operatorLevel, row.after) << where;
        EXPECT_EQ(out.loggedIn, row.after != L::None) << where;
    }
}

TEST(ReservedCommands, OperatorThreeOpensEveryCommandWithoutADialog) {
    Session session;
    session.localMode = true;
    for (C c : {C::OperatorOptions, C::RoomRates, C::ToolWindowsHome, C::InstallerConfig, C::Minimise}) {
        session.operatorLevel = OperatorLevel::Installer;
        ScriptedLogin login(L::Manager);
        EXPECT_TRUE(passReservedRule(c, session, login).run) << nameOf(c);
        EXPECT_TRUE(login.asked.isEmpty()) << nameOf(c);
        EXPECT_EQ(session.operatorLevel, OperatorLevel::Installer) << nameOf(c);
    }
}

TEST(ReservedCommands, LoginToggleFollowsTheRealLoginState) {
    Session session;
    session.localMode = true;
    QList<bool> shown;
    setLoginStateView([&](bool in) { shown << in; });

    // Logged in: a click logs out at once, without a dialog.
    session.operatorLevel = OperatorLevel::Counter;
    ScriptedLogin cancel(L::None);
    EXPECT_FALSE(loginToggleClicked(session, cancel));
    EXPECT_EQ(session.operatorLevel, OperatorLevel::None);
    EXPECT_TRUE(cancel.asked.isEmpty());
    // Logged out: a click asks with the first account; cancelled stays up.
    EXPECT_FALSE(loginToggleClicked(session, cancel));
    EXPECT_EQ(cancel.asked, QList<int>{0});
    ScriptedLogin asTwo(L::Counter);
    EXPECT_TRUE(loginToggleClicked(session, asTwo));
    EXPECT_EQ(session.operatorLevel, OperatorLevel::Counter);
    // The daily list logs out before asking; a failed login there leaves the
    // toggle up as well, although that command does not own the toggle.
    EXPECT_FALSE(passReservedRule(C::HideOrDeleteStays, session, cancel).loggedIn);
    EXPECT_EQ(shown, (QList<bool>{false, false, true, false}));

    setLoginStateView({});
    session.operatorLevel = OperatorLevel::Manager;
    EXPECT_FALSE(loginToggleClicked(session, cancel)); // no view installed: still fine
}
