// Leaving the program and the restart after it.
#include "support/AdminTestSupport.h"
#include "ui/admin/AboutDialog.h"
#include "platform/ProgramExit.h"
#include "core/settings/LocalSettings.h"
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Puts back the two things these tests change outside themselves, the pending request and the
// stored command. As a destructor it also runs when an ASSERT leaves the test early, so no later
// test starts with a restart pending.
struct RestartGuard {
    ~RestartGuard() {
        ProgramExit::clearRestartRequest();
        LocalSettings::setValue(QStringLiteral("system/restartCommand"), QString());
    }
};

// The restart command runs detached: wait for its marker (not a timing check;
// the wait only bounds a hang).
bool appears(const QString& path) {
    // Polls every 20 ms for at most 20 s, and looks once more at the end so that a marker arriving
    // with the deadline still counts.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path) && waited.elapsed() < 20000) QThread::msleep(20);
    return QFile::exists(path);
}
}

TEST(ProgramExit, FrontDeskAsksAndRestartsRemoteClosesAtOnce) {
    // The remote row answers no and still closes, which shows that the answer plays no part there.
    // At the front desk, no keeps the program open and yes both closes it and asks for the
    // restart.
    const struct { bool local; bool answer; bool closes; bool restart; int questions; } table[] = {
        {true, false, false, false, 1},
        {true, true, true, true, 1},
        {false, false, true, false, 0},
    };
    RestartGuard restart;
    for (const auto& row : table) {
        // The yes row leaves a request behind, and the remote row after it expects none.
        ProgramExit::clearRestartRequest();
        MessageRecorder boxes;
        boxes.answer = row.answer;
        EXPECT_EQ(ProgramExit::confirmExit(row.local), row.closes);
        EXPECT_EQ(ProgramExit::isRestartRequested(), row.restart);
        // Must stop the test on a mismatch, because confirms[0] is read next.
        ASSERT_EQ(boxes.confirms.size(), row.questions);
        if (row.questions) {
            EXPECT_EQ(boxes.confirms[0],
                      QStringLiteral("프로그램을 종료하면 시스템도 함께 종료 됩니다. 종료 하시겠습니까?"));
        }
    }
}

TEST(ProgramExit, RestartCommandRunsOnlyWhenRequested) {
    RestartGuard restart;
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("restarted"));
    // sh receives the quoted text as one script and does the redirection itself; the single quotes
    // keep a marker path with spaces in one piece.
    LocalSettings::setValue(QStringLiteral("system/restartCommand"),
                            QStringLiteral("sh -c \"echo restart > '%1'\"").arg(marker));

    ProgramExit::clearRestartRequest();
    // Having nothing to run counts as success, so true alone does not say that a command was
    // started.
    EXPECT_TRUE(ProgramExit::runPendingRestart());
    EXPECT_FALSE(QFile::exists(marker));

    ProgramExit::requestRestart();
    EXPECT_TRUE(ProgramExit::runPendingRestart());
    EXPECT_FALSE(ProgramExit::isRestartRequested()); // runs once
    EXPECT_TRUE(appears(marker));
}

TEST(ProgramExit, EmptyOrMissingRestartCommand) {
    RestartGuard restart;
    // A command that is empty or only blanks counts as none and succeeds; one that cannot be
    // started gives false.
    const struct { const char* command; bool ok; } table[] = {{"", true}, {"   ", true}, {"/nonexistent/reboot-now", false}};
    for (const auto& row : table) {
        LocalSettings::setValue(QStringLiteral("system/restartCommand"), QString::fromLatin1(row.command));
        // Asked for again in each row, since a run uses the request up.
        ProgramExit::requestRestart();
        EXPECT_EQ(ProgramExit::runPendingRestart(), row.ok) << row.command;
    }
}

TEST(AboutBox, TextsAndClose) {
    AboutDialog about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("프로그램정보"));
    EXPECT_EQ(about.phoneLabel->text(), QStringLiteral("Tel : 000-000-0000"));
    // item(4) is null in a shorter list, so a wrong count has to end the test here.
    ASSERT_EQ(about.historyList->count(), 5);
    EXPECT_EQ(about.historyList->item(0)->text(), QStringLiteral("2004-01-14 First Test ( many not print )"));
    EXPECT_EQ(about.historyList->item(4)->text(), QStringLiteral("2008-01-26 ( RCaption )"));
    EXPECT_EQ(about.closeButton->text(), QStringLiteral("닫기"));
    about.show();
    about.closeButton->click();
    EXPECT_FALSE(about.isVisible());
}
