// Closing the board ends the real program: the close button and "확인", then
// every tool window goes with the board, the window positions are saved, the
// database is detached, the restart command runs and the process ends.
// The program runs as installed (its own folder with images/, wave/ and
// data/innboard.gdb), offscreen, with development settings: no lock-down, a
// restart command that leaves a mark instead of rebooting, the controllers'
// line on a pseudo-terminal. INNBOARD_TEST_CLOSE_AFTER_MS has the board
// press its own close button once it is shown and answer the question.
#include "InstalledDesk.h"
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

TEST(ProgramClose, TheCloseButtonEndsTheProgramAndRunsTheRestartCommand) {
    InstalledDesk desk;
    ASSERT_TRUE(desk.ready());

    QProcess p;
    QProcessEnvironment env = desk.environment();
    env.insert(QStringLiteral("INNBOARD_TEST_CLOSE_AFTER_MS"), QStringLiteral("1000"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(desk.executable(), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The splash takes its eleven ticks, the board a moment, the close a second.
    const bool ended = p.waitForFinished(60000);
    if (!ended) p.kill(), p.waitForFinished();
    const QByteArray output = p.readAll();
    ASSERT_TRUE(ended) << "still running a minute after the close\n" << output.constData();
    EXPECT_TRUE(output.contains("closing the board")) << output.constData();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(p.exitCode(), 0) << output.constData();
    // The restart command is started detached, as the last thing.
    for (int i = 0; i < 50 && !QFile::exists(desk.restartMark); ++i) QThread::msleep(100);
    EXPECT_TRUE(QFile::exists(desk.restartMark)) << "the restart command did not run\n" << output.constData();

    // The database was left detached and holds what the close saved.
    EXPECT_TRUE(desk.windowPlacesSaved()) << "window positions were not saved";
}
