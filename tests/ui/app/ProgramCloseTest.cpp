// Closing the board ends the real program: the close button and "확인", then
// every tool window goes with the board, the window positions are saved, the
// database is detached, the restart command runs and the process ends.
// The program runs as installed (its own folder with images/, wave/ and
// data/innboard.gdb), offscreen, with development settings: no lock-down, a
// restart command that leaves a mark instead of rebooting, the controllers'
// line on a pseudo-terminal. INNBOARD_TEST_CLOSE_AFTER_MS has the board
// press its own close button once it is shown and answer the question.
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/settings/LocalSettings.h"
#include "support/Pty.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + u'/' + f);
}
}

TEST(ProgramClose, TheCloseButtonEndsTheProgramAndRunsTheRestartCommand) {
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
        // The close stores the tool windows' places over these empty ones.
        db.write(QStringLiteral("Update RGlobal Set OptionLeft=NULL, OptionTop=NULL"));
    }

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("INNBOARD_TEST_CLOSE_AFTER_MS"), QStringLiteral("1000"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program + QStringLiteral("/innboard"), {});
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
    for (int i = 0; i < 50 && !QFile::exists(restartMark); ++i) QThread::msleep(100);
    EXPECT_TRUE(QFile::exists(restartMark)) << "the restart command did not run\n" << output.constData();

    // The database was left detached and holds what the close saved.
    Database db(file, LocalSettings::databaseUser(), LocalSettings::databasePassword());
    const DbResult r = db.read(QStringLiteral("Select OptionLeft, OptionTop From RGlobal"));
    EXPECT_FALSE(r.value(0, 0).isNull()) << "window positions were not saved";
    EXPECT_FALSE(r.value(0, 1).isNull());
}
