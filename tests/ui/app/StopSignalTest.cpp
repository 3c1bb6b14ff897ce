// SIGTERM, SIGINT and SIGHUP to the real program: it closes as the close
// button does in remote mode (window positions saved, no question, no restart
// command), detaches its database and ends with exit code 0 within 5 s.
// The program runs as installed: its own folder (a copy of build/innboard,
// images/, wave/, data/innboard.gdb), development settings under
// XDG_CONFIG_HOME (lock-down off, a restart command that leaves a mark),
// offscreen, on a pseudo-terminal for its controllers' line. Nothing in the
// program is changed for the test: the splash ends by itself after its
// eleven ticks, and the first heartbeat in the settings file says the board
// has started.
#include "InstalledDesk.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {
class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, ClosesInOrderWithExitCodeZero) {
    const int signal = GetParam();
    InstalledDesk desk;
    ASSERT_TRUE(desk.ready());

    QProcess p;
    p.setProcessEnvironment(desk.environment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(desk.executable(), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Started: the first heartbeat is in the settings file.
    QElapsedTimer waited;
    waited.start();
    auto started = [&] {
        QSettings conf(desk.settingsFile(), QSettings::IniFormat);
        return conf.contains(QStringLiteral("pctime"));
    };
    while (!started() && waited.elapsed() < 60000 && p.state() == QProcess::Running) QTest::qWait(200);
    ASSERT_TRUE(started()) << p.readAll().constData();
    QTest::qWait(500);

    QElapsedTimer stopping;
    stopping.start();
    ASSERT_EQ(::kill(pid_t(p.processId()), signal), 0);
    const bool ended = p.waitForFinished(5000);
    const qint64 tookMs = stopping.elapsed();
    if (!ended) p.kill(), p.waitForFinished();
    const QByteArray output = p.readAll();
    ASSERT_TRUE(ended) << "still running 5 s after the signal\n" << output.constData();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(p.exitCode(), 0) << output.constData();
    EXPECT_LT(tookMs, 5000);
    EXPECT_TRUE(output.contains("stopped in order")) << output.constData();
    EXPECT_FALSE(QFile::exists(desk.restartMark)) << "the restart command ran";

    // The database was left detached and holds what the close saved.
    EXPECT_TRUE(desk.windowPlacesSaved()) << "window positions were not saved";
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "SIGTERM"
                                                                   : info.param == SIGINT ? "SIGINT" : "SIGHUP"); });
}
