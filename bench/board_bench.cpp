// innboard_board_bench [--rooms N]: what a board of N rooms costs to start.
// The real main window (offscreen) starts on a fresh database with the demo
// board of N rooms; the figure is the time of the start-up (rooms loaded,
// tiles built, window shown and painted once), its ratio to the raw cost of
// the same loading without any tile, and the resident memory afterwards.
// Run it once per board size (each run is its own process, so that the
// memory figures do not mix). The last line:
//   board: rooms N, start X ms, raw load Y ms, ratio Z, resident M MB
#include "BenchInstallation.h"
#include "app/DeskApplication.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "ui/shell/MainWindow.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
using Clk = std::chrono::steady_clock;
double ms(Clk::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct SilentBoxes : MessageHandler {
    void info(const QString& text) override { fprintf(stderr, "message: %s\n", qPrintable(text)); }
    bool confirm(const QString&, int, int) override { return false; }
};

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double rawLoadMs(const QString& programDir) {
    const auto t0 = Clk::now();
    RoomList list(QString(), programDir);
    list.loadAll(true);
    return ms(Clk::now() - t0);
}
}

int main(int argc, char** argv) {
    int rooms = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (strcmp(argv[i], "--rooms") == 0) rooms = std::clamp(atoi(argv[i + 1]), 1, 500);

    QTemporaryDir dir;
    BenchInstallation::prepareEnvironment(dir);
    QApplication app(argc, argv);
    SilentBoxes boxes;
    MessageBoxes::install(&boxes);

    BenchInstallation::install(dir, rooms);
    const QString programDir = BenchInstallation::programFolder;

    // The raw loading before and after the start-up, so that neither side
    // alone has the database's pages warm.
    const double rawBefore = rawLoadMs(programDir);
    const double residentBefore = residentMb();
    const auto t0 = Clk::now();
    auto desk = std::make_unique<DeskApplication>(Session{true, programDir});
    MainWindow* form = &desk->mainWindow();
    if (!desk->startLocal()) {
        fprintf(stderr, "the program did not start\n");
        return 1;
    }
    form->show();
    QCoreApplication::processEvents(); // laid out and painted once
    const double start = ms(Clk::now() - t0);
    const double resident = residentMb();
    const double rawAfter = rawLoadMs(programDir);
    const double raw = (rawBefore + rawAfter) / 2;

    printf("start-up %.1f ms; raw load %.1f ms before and %.1f ms after; resident %.1f MB before the window, "
           "%.1f MB after (%.0f kB a room)\n",
           start, rawBefore, rawAfter, residentBefore, resident, (resident - residentBefore) * 1024.0 / rooms);
    printf("board: rooms %d, start %.1f ms, raw load %.1f ms, ratio %.2f, resident %.1f MB\n", rooms, start, raw,
           start / raw, resident);
    fflush(stdout);
    desk.reset();
    MessageBoxes::install(nullptr);
    return 0;
}
