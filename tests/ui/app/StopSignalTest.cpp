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
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/settings/LocalSettings.h"
#include "support/Pty.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {
void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + u'/' + f);
}

class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, ClosesInOrderWithExitCodeZero) {
    const int signal = GetParam();
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("innboard"));
    const QString config = root.filePath(QStringLiteral("config"));
    QDir().mkpath(program + QStringLiteral("/data"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(INNBOARD_BINARY_DIR "/innboard"), program + QStringLiteral("/innboard")));
    copyFolder(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/images"), program + QStringLiteral("/images"));
    copyFolder(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/wave"), program + QStringLiteral("/wave"));
    const QString file = program + QStringLiteral("/data/innboard.gdb");
    Pty line;
    ASSERT_TRUE(line.ok());
    const QString restartMark = root.filePath(QStringLiteral("restarted"));
    {
        QDir().mkpath(config + QStringLiteral("/innboard"));
        QSettings conf(config + QStringLiteral("/innboard/innboard.conf"), QSettings::IniFormat);
        conf.setValue(QStringLiteral("system/lockdown"), false);
        conf.setValue(QStringLiteral("system/restartCommand"), QStringLiteral("touch ") + restartMark);
        conf.setValue(QStringLiteral("serial/COM1"), line.slavePath());
    }
    CreateInstallation(file, LocalSettings::databaseUser(), LocalSettings::databasePassword(), true);
    {
        Database db(file, LocalSettings::databaseUser(), LocalSettings::databasePassword());
        WriteDemoBoard(db);
        // Saved on close: the window positions replace these empty ones.
        db.write(QStringLiteral("Update RGlobal Set OptionLeft=NULL, OptionTop=NULL"));
    }

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program + QStringLiteral("/innboard"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Started: the first heartbeat is in the settings file.
    QElapsedTimer waited;
    waited.start();
    auto started = [&] {
        QSettings conf(config + QStringLiteral("/innboard/innboard.conf"), QSettings::IniFormat);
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
    EXPECT_FALSE(QFile::exists(restartMark)) << "the restart command ran";

    // The database was left detached and holds what the close saved.
    Database db(file, LocalSettings::databaseUser(), LocalSettings::databasePassword());
    const DbResult r = db.read(QStringLiteral("Select OptionLeft, OptionTop From RGlobal"));
    EXPECT_FALSE(r.value(0, 0).isNull()) << "window positions were not saved";
    EXPECT_FALSE(r.value(0, 1).isNull());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "SIGTERM"
                                                                   : info.param == SIGINT ? "SIGINT" : "SIGHUP"); });
}
