#pragma once
// What the screenshot tools share: an offscreen run whose settings of this
// computer live in a temporary folder, a program folder there with the door
// pictures (and the sounds) and a fresh database, and writing a window's
// picture. The tools are run by hand; their pictures go to docs/.
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/reports/DemoHistory.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/startup/StartupLoading.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

namespace Shots {

// Before the QApplication is made.
inline void prepareEnvironment(const QTemporaryDir& dir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
}

// The first argument, or docs/ of the sources.
inline QString outputFolder(int argc, char** argv) {
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(INNBOARD_SOURCE_DIR "/docs");
}

inline void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + u'/' + f, to + u'/' + f);
}

enum Assets { NoAssets = 0, Images = 1, Sounds = 2 };

// The program's folder of the pictures' installation.
inline QString ProgramFolder;

// ProgramFolder in `dir`, with the assets asked for and a new database made
// with its schema and seed rows; returns the database file's path.
inline QString prepareProgramFolder(const QTemporaryDir& dir, int assets) {
    ProgramFolder = dir.path() + u'/';
    if (assets & Images) copyFolder(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/images"), ProgramFolder + QStringLiteral("images"));
    if (assets & Sounds) copyFolder(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/wave"), ProgramFolder + QStringLiteral("wave"));
    QDir().mkpath(ProgramFolder + QStringLiteral("data"));
    const QString file = ProgramFolder + QStringLiteral("data/innboard.gdb");
    createInstallation(file, LocalSettings::databaseUser(), LocalSettings::databasePassword(), false);
    return file;
}

// The afternoon the report pictures are taken at, so that they do not change
// from run to run.
inline DateTime fixedAfternoon() { return DateTime::fromDate(2024, 7, 9, 16, 0); }

// The sample board of `rooms` rooms with `days` business days of history up
// to now, loaded into the list.
inline void loadDemo(RoomList& list, int rooms, int days) {
    writeDemoBoard(list.db(), rooms);
    writeDemoHistory(list.db(), rooms, days, Clock::now());
    loadForStartup(list, true);
}

inline void save(QWidget& w, const QString& path) {
    w.show();
    QApplication::processEvents();
    if (!w.grab().save(path)) fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else printf("wrote %s\n", qPrintable(path));
}

} // namespace Shots
