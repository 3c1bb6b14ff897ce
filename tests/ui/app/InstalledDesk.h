#pragma once
// The real program as installed, for tests that start it as a process: its
// own folder (a copy of build/innboard, images/, wave/, data/innboard.gdb
// with the sample board), development settings under XDG_CONFIG_HOME
// (lock-down off, a restart command that leaves a mark instead of
// rebooting) and the controllers' line on a pseudo-terminal.
#include "support/TestSupport.h"
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/settings/LocalSettings.h"
#include "support/Pty.h"
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

struct InstalledDesk {
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("innboard"));
    const QString config = root.filePath(QStringLiteral("config"));
    const QString file = program + QStringLiteral("/data/innboard.gdb");
    const QString restartMark = root.filePath(QStringLiteral("restarted"));
    Pty line;

    InstalledDesk() {
        QDir().mkpath(program + QStringLiteral("/data"));
        QFile::copy((TestSupport::binaryDir() + QStringLiteral("/innboard")), executable());
        copyFolder((TestSupport::sourceDir() + QStringLiteral("/assets/images")), program + QStringLiteral("/images"));
        copyFolder((TestSupport::sourceDir() + QStringLiteral("/assets/wave")), program + QStringLiteral("/wave"));
        {
            QDir().mkpath(config + QStringLiteral("/innboard"));
            QSettings conf(settingsFile(), QSettings::IniFormat);
            conf.setValue(QStringLiteral("system/lockdown"), false);
            conf.setValue(QStringLiteral("system/restartCommand"), QStringLiteral("touch ") + restartMark);
            conf.setValue(QStringLiteral("serial/COM1"), line.slavePath());
        }
        createInstallation(file, LocalSettings::databaseUser(), LocalSettings::databasePassword(), true);
        Database db(file, LocalSettings::databaseUser(), LocalSettings::databasePassword());
        writeDemoBoard(db);
        // The close stores the tool windows' places over these empty ones.
        db.write(QStringLiteral("Update RGlobal Set OptionLeft=NULL, OptionTop=NULL"));
    }

    bool ready() const { return line.ok() && QFile::exists(executable()); }
    QString executable() const { return program + QStringLiteral("/innboard"); }
    QString settingsFile() const { return config + QStringLiteral("/innboard/innboard.conf"); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // What the close saved: the tool windows' places, in the detached database.
    bool windowPlacesSaved() const {
        Database db(file, LocalSettings::databaseUser(), LocalSettings::databasePassword());
        const DbResult r = db.read(QStringLiteral("Select OptionLeft, OptionTop From RGlobal"));
        return !r.value(0, 0).isNull() && !r.value(0, 1).isNull();
    }

private:
    static void copyFolder(const QString& from, const QString& to) {
        QDir().mkpath(to);
        const QDir d(from);
        for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + u'/' + f);
    }
};
