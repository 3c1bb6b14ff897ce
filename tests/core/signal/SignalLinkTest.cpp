// The signal link end to end: bytes written on the master side of a real
// pseudo-terminal reach the link through its serial port, and the rooms of a
// real database change as the controllers' frames say.
#include "core/board/DayCounters.h"
#include "core/rooms/Room.h"
#include "core/signal/SignalLink.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include "support/Pty.h"
#include "support/TestSupport.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unistd.h>

using TestSupport::FreshDatabase;

namespace {
using A = RoomAction;
struct MarkView : RoomView {
    bool marked = false;
    void setMarked(bool on) override { marked = on; }
};

struct Recorder : RoomListObserver {
    QList<RoomAction> actions;             // status lines, in order
    QStringList lost;                      // events rolled back: "101 대실"
    std::function<void(RoomAction action)> onLine; // runs inside the room operation
    RoomList* counting = nullptr;          // keeps the day counters, as the board does
    int depth = 0, maxDepth = 0;
    void eventNotStored(Room& room, const QString& what) override { lost << room.roomNumber + u' ' + what; }
    void countAction(RoomAction action) override {
        if (counting) DayCounters::countAction(*counting, action);
    }
    void statusLine(const QString&, RoomAction action) override {
        maxDepth = std::max(maxDepth, ++depth);
        actions << action;
        struct Leave { int& d; ~Leave() { --d; } } leave{depth};
        if (onLine) onLine(action);
    }
};

// A board with rooms 101, 102, … whose signals are given, all vacant, and a
// link listening on a pseudo-terminal.
class Board {
public:
    explicit Board(const QList<int>& signalCodes) : list(QString(), fresh.dir()) {
        for (int i = 0; i < signalCodes.size(); ++i) {
            const int rIndex = i + 1;
            list.insertRoomConfig({QStringLiteral("Num=%1").arg(100 + rIndex), QStringLiteral("RIndex=%1").arg(rIndex),
                                   QStringLiteral("Signal=%1").arg(signalCodes[i]), QStringLiteral("RLeft=0"),
                                   QStringLiteral("Top=0"), QStringLiteral("RType=1")});
            list.insertRoomStatus(rIndex);
            list.insertRoomRates(rIndex);
        }
        list.settingsStore().load();
        list.loadRooms(true);
        views.resize(size_t(list.count()));
        for (int i = 0; i < list.count(); ++i) list.roomAt(i)->view_ = &views[size_t(i)];
        list.setObserver(&recorder);
        // The link's clock is pinned and moved by hand: whether two pieces came
        // within the join window must not depend on how busy the test machine is.
        link.setClock([this] { return now; });
        QObject::connect(&link, &SignalLink::traceLine, [this](const QString& l) { trace << l; });
        QObject::connect(&link, &SignalLink::roomMarked, [this](int, int position) { marks << position; });
    }

    bool open() { return pty.ok() && link.open(pty.slavePath()); }

    // Writes one piece on the line, after the clock moved on by afterMs, and
    // waits until the link has read it and every queued piece is handled.
    void send(const QByteArray& piece, int64_t afterMs = 0) {
        now += afterMs;
        sent += piece.size();
        pty.write(piece);
        waitUntil([&] { return link.receivedBytes() >= sent && !list.busy(); });
    }

    static void waitUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(10);
        ASSERT_TRUE(done()) << "the link did not get the bytes";
    }

    Room& room(int position) { return *list.roomAt(position); }
    int rows(const QString& table) { return list.db().read(QStringLiteral("Select count(*) From ") + table).value(0, 0).toInt(); }

    FreshDatabase fresh;
    RoomList list;
    std::vector<MarkView> views;
    Recorder recorder;
    Pty pty;
    SignalLink link{list};
    int64_t now = 1000, sent = 0;
    QStringList trace;
    QList<int> marks;
};

struct Piece {
    QByteArray bytes;
    int64_t afterMs = 0; // time since the previous piece
};

struct LinkCase {
    const char* name;
    QList<int> signalCodes;  // Signal of rooms 101, 102, …
    bool tracing;            // the installer configuration was opened
    QList<Piece> pieces;
    QList<RoomStatus> statuses; // of every room afterwards
    QList<int> lastSignals;
    QList<RoomAction> actions; // status lines written, in order
    QList<int> marks;        // list positions marked, in order
    QStringList trace;       // one line per piece
    int stays;               // Enter rows
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SignalLinkCases : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SignalLinkCases, RoomsFollowTheFrames) {
    const LinkCase& c = GetParam();
    Clock::set(DateTime::fromDate(2024, 7, 10, 14, 0, 0)); // a Wednesday afternoon
    Board board(c.signalCodes);
    board.link.setTracing(c.tracing);
    ASSERT_TRUE(board.open()) << qPrintable(board.link.errorText());
    for (const Piece& p : c.pieces) board.send(p.bytes, p.afterMs);

    QList<RoomStatus> statuses;
    QList<int> lastSignals;
    for (int i = 0; i < board.list.count(); ++i) {
        statuses << board.room(i).statusCode;
        lastSignals << board.room(i).lastSignal;
    }
    EXPECT_EQ(statuses, c.statuses);
    EXPECT_EQ(lastSignals, c.lastSignals);
    EXPECT_EQ(board.recorder.actions, c.actions);
    EXPECT_EQ(board.marks, c.marks);
    EXPECT_EQ(board.trace, c.trace);
    EXPECT_EQ(board.rows(QStringLiteral("Enter")), c.stays);
    if (!c.marks.isEmpty()) {
        const int marked = c.marks.last();
        EXPECT_EQ(board.link.markedRoom(), marked);
        for (int i = 0; i < board.list.count(); ++i) EXPECT_EQ(board.views[size_t(i)].marked, i == marked) << "room " << i;
    }
    Clock::reset();
}

const QString none;

INSTANTIATE_TEST_SUITE_P(
    Frames, SignalLinkCases,
    ::testing::Values(
        LinkCase{"CheckInThenRepeatDroppedThenDoorThenGuestValueInOccupiedRoom", {129}, false,
                 {{bytes({0x81, 0x03})}, {bytes({0x81, 0x03})}, {bytes({0x81, 0x01})}, {bytes({0x81, 0x03})}},
                 {RoomStatus::DayUse}, {3}, {A::DayUse, A::DoorOpened}, {0, 0, 0}, {none, none, none, none}, 1},
        // Bytes below 128 are values; without a code before them they are
        // dropped one by one.
        LinkCase{"ValuesWithoutACodeAreDroppedAlone", {129}, true, {{bytes({0x05, 0x03})}}, {RoomStatus::Vacant}, {0}, {}, {},
                 {QString()}, 0},
        LinkCase{"ALostCodeByteCostsOneFrameOnly", {129, 130}, true, {{bytes({0x03, 0x82, 0x03, 0x81, 0x04})}},
                 {RoomStatus::Vacant, RoomStatus::DayUse}, {4, 3}, {A::DayUse}, {1, 0}, {QStringLiteral("130,3:129,4:")}, 1},
        LinkCase{"ALostValueByteCostsOneFrameOnly", {129, 130}, true, {{bytes({0x81, 0x82, 0x03})}},
                 {RoomStatus::Vacant, RoomStatus::DayUse}, {0, 3}, {A::DayUse}, {1}, {QStringLiteral("130,3:")}, 1},
        LinkCase{"UnknownCodeIsDroppedAndTheFrameBeforeStands", {129}, true, {{bytes({0x81, 0x05, 0x90, 0x06})}},
                 {RoomStatus::CleaningVacant}, {5}, {A::Cleaning}, {0}, {QStringLiteral("129,5:144,6:")}, 0},
        LinkCase{"TraceOfOnePieceIsOneLine", {129, 133}, true, {{bytes({0x81, 0x03, 0x85, 0x01})}},
                 {RoomStatus::DayUse, RoomStatus::Vacant}, {3, 1}, {A::DayUse, A::DoorOpened}, {0, 1}, {QStringLiteral("129,3:133,1:")}, 1},
        LinkCase{"OddLastByteWithoutPartnerIsDropped", {129, 130}, true,
                 {{bytes({0x81, 0x04, 0x82})}, {bytes({0x82, 0x03}), 1001}}, {RoomStatus::Vacant, RoomStatus::DayUse}, {4, 3}, {A::DayUse}, {0, 1},
                 {QStringLiteral("129,4:"), QStringLiteral("130,3:")}, 1},
        LinkCase{"ValueWithoutEffectStillMarksAndRepeatsAreDropped", {129}, false,
                 {{bytes({0x81, 0x09})}, {bytes({0x81, 0x09})}}, {RoomStatus::Vacant}, {9}, {}, {0}, {none, none}, 0},
        LinkCase{"OnlyTheFirstRoomOfASharedCodeHearsIt", {129, 129}, false, {{bytes({0x81, 0x03})}},
                 {RoomStatus::DayUse, RoomStatus::Vacant}, {3, 0}, {A::DayUse}, {0}, {none}, 1},
        LinkCase{"CleaningKeyCycleAfterCheckOut", {129, 130}, false,
                 {{bytes({0x81, 0x03})}, {bytes({0x81, 0x04})}, {bytes({0x81, 0x05})}, {bytes({0x81, 0x06})}},
                 {RoomStatus::Vacant, RoomStatus::Vacant}, {6, 0}, {A::DayUse, A::CheckOut, A::Cleaning, A::DayUseFinished}, {0, 0, 0, 0}, {none, none, none, none}, 1},
        LinkCase{"MarkMovesToTheRoomThatSignalledLast", {129, 130, 131}, false,
                 {{bytes({0x82, 0x01})}, {bytes({0x83, 0x01, 0x81, 0x02})}}, {RoomStatus::Vacant, RoomStatus::Vacant, RoomStatus::Vacant},
                 {2, 1, 1}, {A::DoorOpened, A::DoorOpened, A::DoorClosed}, {1, 2, 0}, {none, none}, 0},
        LinkCase{"SplitFrameIsJoinedWithinASecond", {129}, true, {{bytes({0x81})}, {bytes({0x03}), 1000}}, {RoomStatus::DayUse},
                 {3}, {A::DayUse}, {0}, {QString(), QStringLiteral("129,3:")}, 1},
        LinkCase{"SplitFrameIsDroppedWhenACodeFollows", {129, 130}, true, {{bytes({0x81})}, {bytes({0x82, 0x03}), 1}},
                 {RoomStatus::Vacant, RoomStatus::DayUse}, {0, 3}, {A::DayUse}, {1}, {QString(), QStringLiteral("130,3:")}, 1},
        LinkCase{"AValueLaterThanASecondIsDropped", {129}, true, {{bytes({0x81})}, {bytes({0x03}), 1001}},
                 {RoomStatus::Vacant}, {0}, {}, {}, {QString(), QString()}, 0},
        // The code whose value came too late waits on until a code follows:
        // a value within the window of the late one does not revive it.
        LinkCase{"ACodeIsDroppedOnlyByTheNextCode", {129, 130}, true,
                 {{bytes({0x81})}, {bytes({0x04}), 1001}, {bytes({0x03}), 10}, {bytes({0x82, 0x03}), 10}},
                 {RoomStatus::Vacant, RoomStatus::DayUse}, {0, 3}, {A::DayUse}, {1}, {QString(), QString(), QString(), QStringLiteral("130,3:")}, 1},
        LinkCase{"SplitFrameInsideALongerPiece", {129, 130}, true,
                 {{bytes({0x82, 0x01, 0x81})}, {bytes({0x03, 0x82, 0x02}), 5}}, {RoomStatus::DayUse, RoomStatus::Vacant}, {3, 2},
                 {A::DoorOpened, A::DayUse, A::DoorClosed}, {1, 0, 1}, {QStringLiteral("130,1:"), QStringLiteral("129,3:130,2:")}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

QList<int> codesOfRooms(int n) {
    QList<int> codes;
    for (int i = 0; i < n; ++i) codes << 129 + i;
    return codes;
}

// 8,000 frames in one write: the link reads them in whatever pieces the line
// gives, and every frame reaches its room (a piece that ends on half a frame
// costs nothing). Values 7 and up change nothing in a room but are accepted
// and marked, so every frame is counted; the last frame of each room checks
// its guest in.
TEST(SignalLinkFraming, EightThousandFramesWrittenAtOnce) {
    Board board(codesOfRooms(20));
    ASSERT_TRUE(board.open());
    QByteArray line;
    constexpr int Frames = 8000;
    for (int k = 0; k < Frames; ++k) {
        const bool last = k >= Frames - 20;
        line.append(char(129 + k % 20)).append(char(last ? 3 : 7 + (k / 20) % 100));
    }
    board.send(line);
    EXPECT_EQ(board.marks.size(), Frames);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(board.room(i).lastSignal, 3) << "room " << i;
        EXPECT_EQ(board.room(i).statusCode, RoomStatus::DayUse) << "room " << i;
    }
    EXPECT_EQ(board.rows(QStringLiteral("Enter")), 20);
}

// The reader is held back between the two reads of a frame, as a busy
// machine holds it: the value byte sits on the line while the reader waits,
// and is stamped only when the reader takes it, 300 ms after its code. The
// frame still joins. Real time on the reader thread, a real pseudo-terminal.
TEST(SignalLinkFraming, AFrameReadLateByAHeldBackReaderStillJoins) {
    Board board({129, 130});
    std::atomic<int> holdMs{0};
    QElapsedTimer clock;
    clock.start();
    board.link.setClock([&] {
        if (const int hold = holdMs.exchange(0)) std::this_thread::sleep_for(std::chrono::milliseconds(hold));
        return clock.elapsed();
    });
    ASSERT_TRUE(board.open());
    for (const int room : {0x81, 0x82}) {
        board.send(bytes({room}));
        holdMs = 300; // taken by the read of the value byte
        const qint64 before = clock.elapsed();
        board.send(bytes({0x03}));
        EXPECT_GE(clock.elapsed() - before, 300) << "the reader was not held back";
    }
    EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(board.room(1).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(board.rows(QStringLiteral("Enter")), 2);
}

// 1,000,001 bytes of line noise, then at once a frame for every room: every
// valid frame after the noise is handled, whatever the noise left half done
// (it ends on a code byte, the worst case). The noise names no room (its
// codes are 149-255), so that it costs no database time; how its bytes fall
// is all that matters here.
TEST(SignalLinkFraming, ValidFramesAfterAMillionAndOneRandomBytes) {
    Board board(codesOfRooms(20));
    ASSERT_TRUE(board.open());
    QByteArray line;
    line.reserve(1000001 + 40);
    uint32_t x = 12345;
    for (int i = 0; i < 1000001; ++i) {
        x = x * 1103515245u + 12345u;
        const uint8_t b = uint8_t(x >> 16);
        line.append(char(b < 128 ? b : 149 + b % 107));
    }
    line[line.size() - 1] = char(0xF0);
    for (int i = 0; i < 20; ++i) line.append(char(129 + i)).append(char(3));
    board.send(line);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(board.room(i).statusCode, RoomStatus::DayUse) << "room " << i;
    EXPECT_EQ(board.rows(QStringLiteral("Enter")), 20);
    EXPECT_EQ(board.marks.size(), 20);
}

// What the program writes to stderr meanwhile, counted by lines.
class StderrCapture {
public:
    StderrCapture() {
        fflush(stderr);
        saved_ = ::dup(2);
        file_ = tmpfile();
        ::dup2(fileno(file_), 2);
    }
    ~StderrCapture() {
        restore();
        fclose(file_);
    }
    QStringList lines() {
        fflush(stderr);
        rewind(file_);
        QByteArray all;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, file_)) > 0) all.append(buf, qsizetype(n));
        fseek(file_, 0, SEEK_END);
        return QString::fromLocal8Bit(all).split(u'\n', Qt::SkipEmptyParts);
    }
    void restore() {
        if (saved_ < 0) return;
        fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }

private:
    int saved_ = -1;
    FILE* file_ = nullptr;
};

// The far end of the line goes away: the link closes the port once, says so
// once (one status line, one line on stderr), does not spin on the dead
// device (it is woken once, not per poll), and quietly opens the same path
// again once a device is there: here a symlink re-pointed to a new line.
TEST(SignalLinkHangUp, LineLostOnceThenOpenedAgainAtTheSamePath) {
    Board board({129});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ttyCONTROLLERS"));
    ASSERT_TRUE(QFile::link(board.pty.slavePath(), path));
    ASSERT_TRUE(board.link.open(path)) << qPrintable(board.link.errorText());
    QSignalSpy lost(&board.link, &SignalLink::lineLost);
    QSignalSpy restored(&board.link, &SignalLink::lineRestored);
    board.send(bytes({0x81, 0x03}));
    EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse);
    const int64_t wakeupsBefore = board.link.wakeups();

    StderrCapture err;
    board.pty.closeMaster();
    QTest::qWait(1500); // long enough for a spinning handler to write thousands of lines
    const QStringList errorLines = err.lines();
    err.restore();
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(errorLines.size(), 1) << qPrintable(errorLines.join(u'\n'));
    EXPECT_LE(board.link.wakeups() - wakeupsBefore, 1) << "the board was woken again and again";
    EXPECT_FALSE(board.link.isOpen());
    EXPECT_TRUE(board.link.reopening());

    // A new device appears at the same path.
    Pty second;
    ASSERT_TRUE(second.ok());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(second.slavePath(), path));
    for (int i = 0; i < 100 && restored.isEmpty(); ++i) QTest::qWait(50);
    EXPECT_EQ(restored.count(), 1);
    EXPECT_TRUE(board.link.isOpen());
    EXPECT_EQ(lost.count(), 1);
    second.write(bytes({0x81, 0x04}));
    Board::waitUntil([&] { return board.room(0).statusCode == RoomStatus::Left; });
}

TEST(SignalLink, OpensTheDeviceMappedToAStoredPortName) {
    Board board({129});
    ASSERT_TRUE(board.pty.ok());
    LocalSettings::setValue(QStringLiteral("serial/COM2"), board.pty.slavePath());
    ASSERT_TRUE(board.link.open(QStringLiteral("COM2"))) << qPrintable(board.link.errorText());
    EXPECT_EQ(board.link.device(), board.pty.slavePath());
    board.send(bytes({0x81, 0x03}));
    EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse);
    LocalSettings::setValue(QStringLiteral("serial/COM2"), QVariant());
}

TEST(SignalLink, OpenFailsForAMissingOrBusyPort) {
    Board board({129});
    EXPECT_FALSE(board.link.open(QStringLiteral("/dev/innboard-no-such-port")));
    ASSERT_TRUE(board.open());
    SignalLink second(board.list); // a second copy of the program on the same line
    EXPECT_FALSE(second.open(board.pty.slavePath()));
}

// What a message box does while it is up: it runs an event loop, in which
// the port's notifier fires.
void showModalMessage(Board& board, const QByteArray& arriving) {
    board.pty.write(arriving);
    board.sent += arriving.size();
    QEventLoop modal;
    QElapsedTimer up;
    up.start();
    while (up.elapsed() < 200) { // the operator reads the message
        modal.processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
}

// A room operation may show a modal message. What arrives meanwhile waits and
// is handled after the operation, in order: first the rest of the piece whose
// frame led to the message, then the new piece.
TEST(SignalLink, DataArrivingDuringAMessageOfASignalledOperationWaits) {
    Board board({129, 130});
    ASSERT_TRUE(board.open());
    bool shown = false;
    board.recorder.onLine = [&](RoomAction action) {
        if (shown || action != A::DayUse) return;
        shown = true;
        showModalMessage(board, bytes({0x82, 0x03, 0x81, 0x01}));
        EXPECT_EQ(board.recorder.actions, QList<RoomAction>{A::DayUse}) << "handled inside the running operation";
    };
    board.send(bytes({0x81, 0x03, 0x81, 0x02})); // check-in with a message, then a door
    EXPECT_EQ(board.recorder.maxDepth, 1);
    EXPECT_EQ(board.recorder.actions, (QList<RoomAction>{A::DayUse, A::DoorClosed, A::DayUse, A::DoorOpened}));
    EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(board.room(1).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(board.room(0).doorClosed, 2);
    EXPECT_EQ(board.marks, (QList<int>{0, 0, 1, 0}));
}

TEST(SignalLink, DataArrivingDuringAMessageOfAnOperatorActionWaits) {
    Board board({129, 130});
    ASSERT_TRUE(board.open());
    board.recorder.onLine = [&](RoomAction action) {
        if (action != A::RepairStarted) return;
        showModalMessage(board, bytes({0x82, 0x01}));
        EXPECT_EQ(board.recorder.actions, QList<RoomAction>{A::RepairStarted}) << "handled inside the running operation";
    };
    board.room(0).setRepair(); // from the room's menu
    Board::waitUntil([&] { return board.link.receivedBytes() == 2 && !board.list.busy(); });
    EXPECT_EQ(board.recorder.maxDepth, 1);
    EXPECT_EQ(board.recorder.actions, (QList<RoomAction>{A::RepairStarted, A::DoorOpened}));
    EXPECT_EQ(board.room(1).doorClosed, 2);
}

// An error that escapes a room operation ends the piece: its other frames are
// dropped, its trace is not shown, and the operator sees the error.
TEST(SignalLink, ErrorEscapingARoomOperationAbandonsThePiece) {
    MessageRecorder messages;
    Board board({129, 130});
    board.link.setTracing(true);
    ASSERT_TRUE(board.open());
    board.send(bytes({0x81, 0x03}));
    board.recorder.onLine = [](RoomAction action) {
        if (action == A::CheckOut) throw std::runtime_error("status list failed");
    };
    board.send(bytes({0x81, 0x04, 0x82, 0x01}));
    EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse); // the check-out was rolled back and read back
    EXPECT_EQ(board.room(1).lastSignal, 0);
    EXPECT_EQ(board.room(1).doorClosed, 1);
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("status list failed")});
    EXPECT_EQ(board.trace, QStringList{QStringLiteral("129,3:")});
    EXPECT_EQ(board.marks, QList<int>{0});

    board.send(bytes({0x82, 0x01})); // the next piece is handled as usual
    EXPECT_EQ(board.room(1).doorClosed, 2);
    EXPECT_EQ(board.trace, (QStringList{QStringLiteral("129,3:"), QStringLiteral("130,1:")}));
}

TEST(SignalLink, LastSignalLivesInMemoryOnly) {
    Board board({129});
    ASSERT_TRUE(board.open());
    board.send(bytes({0x81, 0x01}));
    EXPECT_EQ(board.room(0).doorClosed, 2);
    // After a restart the same value is accepted again.
    RoomList restarted(QString(), board.fresh.dir());
    restarted.settingsStore().load();
    restarted.loadRooms(true);
    EXPECT_EQ(restarted.roomAt(0)->lastSignal, 0);
    EXPECT_EQ(restarted.roomAt(0)->doorClosed, 2);
}
}

// ------------------------------------------------------------------ one transaction per delivery

namespace {
// Reads the stays from a connection of its own whenever a message shows:
// what it counts is what the database has committed at that moment.
struct CommittedStaysAtMessage : MessageHandler {
    explicit CommittedStaysAtMessage(Database& db) : other(db.sibling(db.name())) { MessageBoxes::install(this); }
    ~CommittedStaysAtMessage() override { MessageBoxes::install(nullptr); }
    void info(const QString& text) override {
        infos << text;
        stays << other->read(QStringLiteral("Select Count(*) From Enter")).value(0, 0).toInt();
    }
    bool confirm(const QString&, int, int) override { return false; }
    std::unique_ptr<Database> other;
    QStringList infos;
    QList<int> stays;
};
}

// The events of one piece share a transaction, each on its own savepoint: a
// failed event is undone alone, and the events before it are committed
// before its message shows.
TEST(SignalLinkBatch, AFailedEventIsUndoneAloneAndTheOthersAreKept) {
    Board board({129, 130, 131});
    ASSERT_TRUE(board.open());
    board.list.db().write(QStringLiteral("Create Exception Refused 'refused'"));
    board.list.db().write(QStringLiteral(
        "Create Trigger Refuse_Room2 For Enter Before Insert As Begin If (New.RIndex = 2) Then Exception Refused; End"));
    CommittedStaysAtMessage messages(board.list.db());
    board.send(bytes({0x81, 0x03, 0x82, 0x03, 0x83, 0x03})); // three check-ins
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_TRUE(messages.infos.first().startsWith(QStringLiteral("001:")));
    EXPECT_EQ(messages.stays, QList<int>{1}) << "room 101's stay is committed before the message shows";
    EXPECT_EQ(board.rows(QStringLiteral("Enter")), 2);
    EXPECT_EQ(board.list.db().read(QStringLiteral("Select RIndex From Room Order By RIndex")).rows.size(), 2);
    const QList<RoomStatus> statuses{board.room(0).statusCode, board.room(1).statusCode, board.room(2).statusCode};
    EXPECT_EQ(statuses, (QList<RoomStatus>{RoomStatus::DayUse, RoomStatus::Vacant, RoomStatus::DayUse}));
    EXPECT_EQ(board.list.db().read(QStringLiteral("Select Status From RStatus Where RIndex = 2")).value(0, 0).toInt(),
              storedCode(RoomStatus::Vacant));
}

// When the delivery's commit fails, nothing of it is stored and every room
// it touched reads back as the database has it.
TEST(SignalLinkBatch, AFailedCommitReadsEveryRoomOfTheDeliveryBack) {
    Board board({129, 130, 131});
    ASSERT_TRUE(board.open());
    board.send(bytes({0x83, 0x03})); // room 103 checked in before
    board.list.db().write(QStringLiteral("Create Exception Refused 'refused'"));
    board.list.db().write(QStringLiteral(
        "Create Trigger Refuse_Commit On Transaction Commit As Begin "
        "If (Exists(Select 1 From Enter Where RIndex = 2)) Then Exception Refused; End"));
    board.send(bytes({0x81, 0x03, 0x82, 0x03, 0x83, 0x04})); // two check-ins and a check-out
    EXPECT_EQ(board.rows(QStringLiteral("Enter")), 1);
    EXPECT_EQ(board.rows(QStringLiteral("Room")), 1);
    const QList<RoomStatus> statuses{board.room(0).statusCode, board.room(1).statusCode, board.room(2).statusCode};
    EXPECT_EQ(statuses, (QList<RoomStatus>{RoomStatus::Vacant, RoomStatus::Vacant, RoomStatus::DayUse}));
    EXPECT_EQ(board.room(2).staySeq, board.list.db().read(QStringLiteral("Select Seq From Enter")).value(0, 0).toInt());
    // The operator sees every event that was lost, and the rooms take the
    // controllers' repeats again.
    EXPECT_EQ(board.recorder.lost, (QStringList{QStringLiteral("101 대실"), QStringLiteral("102 대실"),
                                                QStringLiteral("103 퇴실")}));
    EXPECT_EQ(board.room(0).lastSignal, 0);
    board.list.db().write(QStringLiteral("Drop Trigger Refuse_Commit"));
    board.send(bytes({0x81, 0x03}));
    EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse);
}

// A room event never fails without a word. The day counters are written
// apart from the event, so a refused counter write (a trigger here, another
// desk's update of the settings row in real life) costs the check-in
// nothing; a refused event is rolled back, told on the status line with its
// room and what was lost, and the controller's repeat of the value checks the
// guest in once the database takes it.
TEST(SignalLinkEvents, ARefusedWriteNeverLosesACheckInWithoutAWord) {
    const struct {
        const char* name;
        const char* trigger;  // refuses while it exists
        bool storedAtOnce;    // the first check-in is stored
    } cases[] = {
        {"counters refused", "Create Trigger Refuse For RGlobal Before Update As Begin Exception Refused; End", true},
        {"event refused", "Create Trigger Refuse For RStatus Before Update As Begin Exception Refused; End", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board({129});
        board.list.session().localMode = true; // the front desk stores its counters
        board.recorder.counting = &board.list;
        ASSERT_TRUE(board.open());
        board.list.db().write(QStringLiteral("Create Exception Refused 'refused'"));
        board.list.db().write(QString::fromLatin1(c.trigger));
        board.send(bytes({0x81, 0x03}));
        EXPECT_EQ(board.room(0).statusCode, c.storedAtOnce ? RoomStatus::DayUse : RoomStatus::Vacant);
        EXPECT_EQ(board.rows(QStringLiteral("Enter")), c.storedAtOnce ? 1 : 0);
        EXPECT_EQ(board.recorder.lost, c.storedAtOnce ? QStringList() : QStringList{QStringLiteral("101 대실")});
        EXPECT_EQ(board.list.settingsRecord->dayUseCount, c.storedAtOnce ? 1 : 0) << "counted once stored, never before";

        board.list.db().write(QStringLiteral("Drop Trigger Refuse"));
        board.send(bytes({0x81, 0x03})); // the controller repeats its value
        EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse);
        EXPECT_EQ(board.rows(QStringLiteral("Enter")), 1);
        EXPECT_EQ(board.list.settingsRecord->dayUseCount, 1);
        // The counters a refused write could not store go with the next count
        // (the guest leaves, the room is cleaned and finished).
        board.send(bytes({0x81, 0x04, 0x81, 0x05, 0x81, 0x06}));
        EXPECT_EQ(board.room(0).statusCode, RoomStatus::Vacant);
        EXPECT_EQ(board.list.db().read(QStringLiteral("Select RestCnt From RGlobal")).value(0, 0).toInt(), 1);
    }
}

// A frame that had to wait (an operation's message was up) is applied with
// the time it came off the line: a key at Friday 09:59:30, applied at 10:03
// with the Friday flag on, opens a stay at 09:59:30 at the weekday rate.
TEST(SignalLink, AFrameThatWaitedKeepsItsArrivalTime) {
    Board board({129});
    board.list.updateRoomRates(1, 20000, 25000, 40000, 50000);
    board.list.loadRooms(false);
    board.list.settingsRecord->fridayRates = 1;
    Clock::set(DateTime::fromDate(2024, 7, 12, 9, 59, 30));
    ASSERT_TRUE(board.open());
    {
        RoomList::OperationScope message(board.list); // an operation's message is up
        board.pty.write(bytes({0x81, 0x03}));
        QTest::qWait(200);
        EXPECT_EQ(board.room(0).statusCode, RoomStatus::Vacant);
        board.now += 210000;
        Clock::set(DateTime::fromDate(2024, 7, 12, 10, 3, 0));
    }
    board.sent = 2;
    Board::waitUntil([&] { return board.link.receivedBytes() == 2 && !board.list.busy(); });
    EXPECT_EQ(board.room(0).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(board.room(0).checkInTime, DateTime::fromDate(2024, 7, 12, 9, 59, 30));
    EXPECT_EQ(board.room(0).prepaid, 20000);
    const DbResult stay = board.list.db().read(QStringLiteral("Select InTime, InMoney From Enter"));
    EXPECT_EQ(stay.value(0, 0).toDateTime(), DateTime::fromDate(2024, 7, 12, 9, 59, 30));
    EXPECT_EQ(board.list.db().read(QStringLiteral("Select ATime From Room")).value(0, 0).toDateTime(),
              DateTime::fromDate(2024, 7, 12, 9, 59, 30));
    Clock::reset();
}
