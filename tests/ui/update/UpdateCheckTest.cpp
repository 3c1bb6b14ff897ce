// The update as the operator meets it: the main menu item's and the splash
// button's messages against an update host served on loopback.
#include "app/SplashDialog.h"
#include "core/settings/LocalSettings.h"
#include "support/TestSupport.h"
#include "support/UpdateHost.h"
#include "ui/update/UpdateCheck.h"
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Expected texts are compared whole. The splash has its own wording for a finished update, so
// Updated and UpdatedAtSplash must stay separate constants.
const QString Updated = QStringLiteral("프로그램이 최신버전으로 업데이트 되었습니다. 프로그램을 다시 시작 하여 주십시오!");
const QString UpdatedAtSplash = QStringLiteral("프로그램이 최신버전으로 업데이트 되었습니다. 다시 시작 하여 주십시오!");
const QString UpToDate = QStringLiteral("현재 사용하시는 버전이 최신 버전입니다.");
const QString NoInternet = QStringLiteral("인터넷을 사용할 수 없습니다.");
const QByteArray newProgram("#!/bin/sh\necho 2.0\n");

// A program directory with innboard 1.0 and an update host set up for it.
struct UpdateScene {
    // The body runs after all three members are built, so the program folder and the recorder are
    // already in place when configure() is called.
    UpdateScene() {
        host.configure();
    }
    // Offers innboard 2.0; signed with the host's key, or with another.
    void offer(bool signedByHost) {
        UpdateHost other;
        // Only the entry comes from the chosen signer; the publishing is done by host either way.
        // With false, the host therefore serves an entry made with the key of a second,
        // short-lived UpdateHost.
        const UpdateHost& signer = signedByHost ? host : other;
        host.publish({signer.entry(QStringLiteral("innboard"), QStringLiteral("2.0"), newProgram)}, {newProgram});
    }
    UpdateHost host;
    ProgramFolder program{{{QStringLiteral("innboard"), QByteArray("program 1.0"), QStringLiteral("1.0")}}};
    MessageRecorder messages;
};
}

// Each row prepares a scene, runs the check once, and then compares both the message and the
// program file on disk, so a correct message cannot hide a wrong install.
TEST(UpdateScreens, MainMenuItemTellsWhatTheCheckDid) {
    const struct { const char* what; std::function<void(UpdateScene&)> setUp; QString message; QByteArray program; } cases[] = {
        {"newer signed file", [](UpdateScene& t) { t.offer(true); }, Updated, newProgram},
        {"same version", [](UpdateScene& t) {
             // The offered content "x" differs from the installed "program 1.0", so replacing the
             // file in spite of the equal version would show in the file comparison.
             t.host.publish({t.host.entry(QStringLiteral("innboard"), QStringLiteral("1.0"), "x")}); }, UpToDate, "program 1.0"},
        {"another key's signature", [](UpdateScene& t) { t.offer(false); },
         QStringLiteral("받은 업데이트 파일을 확인할 수 없어 설치하지 않았습니다. 지금 버전을 그대로 사용합니다."), "program 1.0"},
        {"no key on this computer", [](UpdateScene& t) {
             t.offer(true);
             // The good offer is published first, which leaves the key setting as the only
             // difference from the row that updates.
             LocalSettings::setValue(QStringLiteral("update/publicKey"), QString()); },
         QStringLiteral("이 컴퓨터에는 업데이트 파일을 확인할 공개키([update] publicKey)가 설정되어 있지 않아 업데이트할 수 없습니다."),
         "program 1.0"},
        {"no version list", [](UpdateScene&) {}, UpToDate, "program 1.0"},
        {"host does not answer", [](UpdateScene& t) {
             t.offer(true);
             // Changed after the scene's configure() has run. The valid offer stays published, so
             // the message has to come from the failed connection.
             LocalSettings::setValue(QStringLiteral("directory/host"), QStringLiteral("127.0.0.1:1")); },
         NoInternet, "program 1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row gives it a fresh program folder and an empty message list; an
        // update in one row cannot reach the next.
        UpdateScene t;
        c.setUp(t);
        UpdateCheck::fromMainMenu(nullptr, t.program.path());
        // Comparing the whole list also fails when no message or a second one appears.
        EXPECT_EQ(t.messages.infos, QStringList{c.message});
        EXPECT_EQ(t.program.read(QStringLiteral("innboard")), c.program);
    }
}

// Two clicks on one scene: the first finds the same version and must leave the dialog open, the
// second installs 2.0 and must close it.
TEST(UpdateScreens, SplashButtonEndsTheProgramOnlyAfterAnUpdate) {
    UpdateScene s;
    {
        SplashDialog splash(false, s.program.path());
        // finished is emitted however a dialog ends, so a count of 0 rules out accepting as well
        // as rejecting.
        QSignalSpy finished(&splash, &QDialog::finished);
        s.host.publish({s.host.entry(QStringLiteral("innboard"), QStringLiteral("1.0"), "x")});
        splash.updateButton->click();
        EXPECT_EQ(s.messages.infos, QStringList{UpToDate});
        EXPECT_EQ(finished.count(), 0); // stays in the splash
    }
    // Both halves share one recorder; without clearing, the up-to-date message would still head
    // the list compared below.
    s.messages.infos.clear();
    SplashDialog splash(false, s.program.path());
    EXPECT_EQ(splash.updateButton->text(), QStringLiteral("★업데이트 확인★"));
    QSignalSpy rejected(&splash, &QDialog::rejected);
    // Published after the splash is built, so the expected update depends on the click asking the
    // host, not on something read at construction.
    s.offer(true);
    splash.updateButton->click();
    EXPECT_EQ(s.messages.infos, QStringList{UpdatedAtSplash});
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(s.program.read(QStringLiteral("innboard")), newProgram);
    // The update must also keep the replaced program, under its own name in backup/.
    EXPECT_EQ(s.program.read(QStringLiteral("backup/innboard")), QByteArray("program 1.0"));
}
