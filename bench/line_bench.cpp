// innboard_line_bench: the controllers' line at a given frame rate, end to end.
// The real program's main window starts on a fresh database (offscreen, with
// the real serial link, tiles, status list, counters and announcer; only the
// sound card is a recorder) and listens on a pseudo-terminal. A writer thread
// plays the controllers: every room runs the realistic cycle 3 (check-in),
// 4 (check-out), 5 (cleaning), 6 (cleaned), the rooms in turn, paced at the
// rate. The writes are non-blocking, like a UART that overruns when nobody
// reads: what the line cannot take is lost, as on a real line.
// The last line is meant to be compared from run to run:
//   line: sent N, stored N, lost N, backlog cleared in X ms
//
//   innboard_line_bench [--rate N] [--seconds S] [--rooms R]   (240, 60, 20)
#include "BenchInstallation.h"
#include "app/DeskApplication.h"
#include "core/base/DateTime.h"
#include "core/base/MessageBoxes.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Schema.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/signal/SignalLink.h"
#include "core/voice/SoundPlayer.h"
#include "core/voice/VoiceAnnouncer.h"
#include "ui/shell/MainWindow.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {
using Clk = std::chrono::steady_clock;

struct CountingPlayer : SoundPlayer {
    int sequences = 0, files = 0;
    void playSequence(const QStringList& f) override {
        ++sequences;
        files += int(f.size());
    }
};

// Message boxes would wait for a click: count them instead.
struct CountingBoxes : MessageHandler {
    int shown = 0;
    void info(const QString& text) override {
        if (++shown <= 3) fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool confirm(const QString&, int, int) override { return false; }
};

int intArg(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (strcmp(argv[i], name) == 0) return std::max(1, atoi(argv[i + 1]));
    return fallback;
}

void makeRaw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return;
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
}
}

int main(int argc, char** argv) {
    const int rate = intArg(argc, argv, "--rate", 240);
    const int seconds = intArg(argc, argv, "--seconds", 60);
    const int rooms = std::min(127, intArg(argc, argv, "--rooms", 20)); // signal codes 129..255

    QTemporaryDir dir;
    BenchInstallation::prepareEnvironment(dir);
    QApplication app(argc, argv);
    CountingBoxes boxes;
    MessageBoxes::install(&boxes);

    int master = -1, slave = -1;
    char slaveName[256] = {};
    if (openpty(&master, &slave, slaveName, nullptr, nullptr) != 0) {
        perror("openpty");
        return 1;
    }
    makeRaw(master);
    makeRaw(slave);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    LocalSettings::setValue(QStringLiteral("serial/COM1"), QString::fromLocal8Bit(slaveName));
    BenchInstallation::install(dir, rooms);

    auto desk = std::make_unique<DeskApplication>(Session{true, BenchInstallation::programFolder});
    MainWindow* form = &desk->mainWindow();
    if (!desk->startLocal() || !desk->signalLink() || !desk->signalLink()->isOpen()) {
        fprintf(stderr, "the program did not start on the line %s\n", slaveName);
        return 1;
    }
    form->show();
    CountingPlayer player;
    if (desk->announcer()) desk->announcer()->setOutput(&player);
    RoomList& list = *desk->rooms();
    auto events = [&] { return list.db().read(QStringLiteral("Select count(*) From Room")).value(0, 0).toInt(); };
    const int eventsBefore = events();

    // The controllers: frame k goes to room k mod R with the next value of
    // that room's cycle, at k / rate seconds.
    const int64_t total = int64_t(rate) * seconds;
    std::atomic<int64_t> sent{0}, sentBytes{0}, overrun{0};
    std::atomic<bool> done{false};
    Clk::time_point burstEnd;
    std::thread controllers([&] {
        static const uint8_t cycle[] = {3, 4, 5, 6};
        const auto start = Clk::now();
        for (int64_t k = 0; k < total; ++k) {
            std::this_thread::sleep_until(start + std::chrono::nanoseconds(int64_t(k * 1e9 / rate)));
            const uint8_t frame[2] = {uint8_t(129 + k % rooms), cycle[(k / rooms) % 4]};
            const ssize_t n = ::write(master, frame, 2);
            if (n > 0) sentBytes += n;
            if (n != 2) ++overrun; // the line could not take (all of) it
            ++sent;
        }
        burstEnd = Clk::now();
        done = true;
    });

    // The backlog is cleared once every byte the line took has been read and
    // the board is idle again after the writer ended.
    double clearedMs = -1;
    QTimer poll;
    poll.setInterval(2);
    const auto giveUp = Clk::now() + std::chrono::seconds(seconds + 120);
    const bool verbose = qEnvironmentVariableIsSet("INNBOARD_BENCH_VERBOSE");
    auto lastReport = Clk::now();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (verbose && Clk::now() - lastReport > std::chrono::seconds(1)) {
            lastReport = Clk::now();
            fprintf(stderr, "sent %lld frames (%lld bytes), link took %lld bytes, busy %d\n", (long long)sent.load(),
                    (long long)sentBytes.load(), (long long)desk->signalLink()->receivedBytes(), int(list.busy()));
        }
        if (!done) return;
        if (Clk::now() > giveUp || (desk->signalLink()->receivedBytes() >= sentBytes && !list.busy())) {
            clearedMs = std::chrono::duration<double, std::milli>(Clk::now() - burstEnd).count();
            poll.stop();
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); }); // quit() would ask the window to close
        }
    });
    poll.start();
    const auto t0 = Clk::now();
    app.exec();
    controllers.join();
    const double wallMs = std::chrono::duration<double, std::milli>(Clk::now() - t0).count();

    const int stored = events() - eventsBefore;
    const int64_t sentFrames = sent;
    printf("rate %d frames/s, %d s, %d rooms, cycle 3,4,5,6\n", rate, seconds, rooms);
    printf("bytes the line took: %lld of %lld; overruns at the writer: %lld\n", (long long)sentBytes.load(),
           (long long)(2 * sentFrames), (long long)overrun.load());
    printf("announcements played: %d sequences, %d files; messages: %d; wall %.0f ms\n", player.sequences,
           player.files, boxes.shown, wallMs);
    printf("line: sent %lld, stored %d, lost %lld, backlog cleared in %.0f ms\n", (long long)sentFrames, stored,
           (long long)(sentFrames - stored), clearedMs);
    fflush(stdout);
    if (desk->announcer()) desk->announcer()->setOutput(nullptr);
    desk.reset();
    ::close(master);
    ::close(slave);
    MessageBoxes::install(nullptr);
    return 0;
}
