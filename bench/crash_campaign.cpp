// innboard_crash_campaign [--kills N] [--rooms R] [--rate F]: the board is
// killed with SIGKILL at random moments while the room controllers send a
// steady stream of realistic frames, then started again; after every restart
// the database must be consistent:
//   - every room with an open status points to an open stay,
//   - every open stay is pointed to by its room,
//   - every stay has its check-in event,
//   - the in-type of an occupied room matches its status.
// The board here is the program's own room list and serial link (the part
// that writes), run headless in a child process on a real pseudo-terminal.
// Last line: crash: kills N, frames sent F, stays S, violations V
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/signal/SignalLink.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <random>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {
QString user() { return LocalSettings::databaseUser(); }
QString password() { return LocalSettings::databasePassword(); }

int runChild(const QString& dir) {
    RoomList list(QString(), dir);
    list.session().localMode = true; // the front desk stores its counters
    list.loadAll(true);
    SignalLink link(list);
    if (!link.open(QStringLiteral("COM1"))) {
        fprintf(stderr, "child: cannot open the line\n");
        return 3;
    }
    printf("ready\n");
    fflush(stdout);
    return QCoreApplication::exec();
}

QStringList violations(const QString& file) {
    Database db(file, user(), password());
    QStringList out;
    auto each = [&](const char* what, const QString& sql) {
        for (const DbRow& row : db.read(sql).rows) out << QString::fromUtf8(what) + QStringLiteral(" ") + row[0].toText();
    };
    each("open status without an open stay: room",
         QStringLiteral("Select Cast(s.RIndex as VarChar(10)) || ' status ' || s.Status || ' stay ' || s.ESeq || ' in-type ' || "
                        "coalesce((select e.InType from Enter e where e.Seq = s.ESeq), -1) || ' finished ' || "
                        "coalesce((select Cast(e.FinishTime as VarChar(24)) from Enter e where e.Seq = s.ESeq), '-') From RStatus s Where s.Status in (4,5,6,7,8,9,11) and not exists "
                        "(select 1 from Enter e where e.Seq = s.ESeq and e.FinishTime is null and e.InType between 1 and 3)"));
    each("open stay no room points to: stay",
         QStringLiteral("Select Cast(e.Seq as VarChar(10)) From Enter e Where e.FinishTime is null and e.InType between 1 and 3 "
                        "and not exists (select 1 from RStatus s where s.ESeq = e.Seq and s.Status in (4,5,6,7,8,9,11))"));
    each("stay without its check-in event: stay",
         QStringLiteral("Select Cast(e.Seq as VarChar(10)) From Enter e Where not exists "
                        "(select 1 from Room r where r.ESeq = e.Seq and r.RAction in (1,2,3))"));
    each("in-type does not match the status: room",
         QStringLiteral("Select Cast(RIndex as VarChar(10)) From RStatus Where Status in (4,5,6) and InType <> Status - 3"));
    db.close();
    return out;
}

int count(const QString& file, const char* sql) {
    Database db(file, user(), password());
    const int n = db.read(QString::fromUtf8(sql)).value(0, 0).toInt();
    db.close();
    return n;
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QStringLiteral("--child")) return runChild(args.value(1));
    int kills = 50, rooms = 20;
    double rate = 200;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--kills")) kills = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--rooms")) rooms = std::min(20, args[i + 1].toInt());
        else if (args[i] == QStringLiteral("--rate")) rate = args[i + 1].toDouble();
    }

    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    QDir(root).mkpath(QStringLiteral("data"));
    QDir(root).mkpath(QStringLiteral("images"));
    QDir(root).mkpath(QStringLiteral("config"));
    const QDir images(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/images"));
    for (const QString& f : images.entryList(QDir::Files)) QFile::copy(images.filePath(f), root + QStringLiteral("images/") + f);
    const QString file = root + QStringLiteral("data/innboard.gdb");
    createInstallation(file, user(), password());
    {
        Database db(file, user(), password());
        writeDemoBoard(db);
        db.close();
    }

    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 2;
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    const QString slavePath = QString::fromLocal8Bit(ttyname(slave));
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("config")).toLocal8Bit());
    {
        QSettings s(root + QStringLiteral("config/innboard/innboard.conf"), QSettings::IniFormat);
        s.setValue(QStringLiteral("serial/COM1"), slavePath);
    }

    std::mt19937 rng(20261214);
    int step[20] = {};
    const int cycle[] = {3, 4, 5, 6};
    long sent = 0;
    int totalViolations = 0;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    for (int k = 0; k < kills; ++k) {
        int out[2];
        if (pipe(out) != 0) return 2;
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            ::close(out[0]);
            execl(self.c_str(), self.c_str(), "--child", root.toLocal8Bit().constData(), (char*)nullptr);
            _exit(127);
        }
        ::close(out[1]);
        char buf[16] = {};
        if (::read(out[0], buf, sizeof buf - 1) <= 0) {
            fprintf(stderr, "run %d: the board did not start\n", k);
            return 1;
        }
        ::close(out[0]);
        // Frames at the given rate for a random while, then the kill.
        const int runMs = std::uniform_int_distribution<int>(30, 1500)(rng);
        const int frames = std::max(1, int(runMs * rate / 1000));
        const auto pause = std::chrono::microseconds(int(1e6 / rate));
        for (int i = 0; i < frames; ++i) {
            const int room = std::uniform_int_distribution<int>(0, rooms - 1)(rng);
            const unsigned char frame[2] = {static_cast<unsigned char>(129 + room),
                                            static_cast<unsigned char>(cycle[step[room]++ % 4])};
            if (::write(master, frame, 2) == 2) ++sent;
            std::this_thread::sleep_for(pause);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        tcflush(master, TCIOFLUSH); // frames the dead board never read are gone with it
        const QStringList found = violations(file);
        totalViolations += int(found.size());
        for (const QString& v : found) printf("run %d: %s\n", k, qPrintable(v));
        // The controllers follow the stored state from here on.
        Database db(file, user(), password());
        for (const DbRow& row : db.read(QStringLiteral("Select RIndex, Status From RStatus Where RIndex between 1 and 20")).rows) {
            const int r = row[0].toInt() - 1, s = row[1].toInt();
            step[r] = s == 1 || s == 3 ? 0 : s >= 4 && s <= 6 ? 1 : s == 7 || s == 8 ? 2 : s == 9 ? 3 : 0;
        }
        db.close();
    }
    printf("crash: kills %d, frames sent %ld, stays %d, violations %d\n", kills, sent,
           count(file, "Select Count(*) From Enter"), totalViolations);
    return totalViolations == 0 ? 0 : 1;
}
