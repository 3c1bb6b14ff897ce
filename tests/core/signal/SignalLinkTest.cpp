// The signal link end to end: bytes written on the master side of a real
// pseudo-terminal reach the link through its serial port, and the rooms of a
// real database change as the controllers' frames say.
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
#include <memory>

using TestSupport::FreshDatabase;

namespace {
struct MarkView : RoomView {
    bool marked = false;
    void setMarked(bool on) override { marked = on; }
};

struct Recorder : RoomListObserver {
    QList<int> actions;                    // status lines, in order
    std::function<void(int action)> onLine; // runs inside the room operation
    int depth = 0, maxDepth = 0;
    void statusLine(const QString&, int action) override {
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
            list.InsertRoomConfig({QStringLiteral("Num=%1").arg(100 + rIndex), QStringLiteral("RIndex=%1").arg(rIndex),
                                   QStringLiteral("Signal=%1").arg(signalCodes[i]), QStringLiteral("RLeft=0"),
                                   QStringLiteral("Top=0"), QStringLiteral("RType=1")});
            list.InsertRoomStatus(rIndex);
            list.InsertRoomRates(rIndex);
        }
        list.LoadSettings();
        list.LoadRooms(true);
        views.resize(size_t(list.count()));
        for (int i = 0; i < list.count(); ++i) list.Rooms(i)->View = &views[size_t(i)];
        list.setObserver(&recorder);
        // The link's clock is pinned and moved by hand: whether two pieces came
        // within 50 ms must not depend on how busy the test machine is.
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

    TRoom& room(int position) { return *list.Rooms(position); }
    int rows(const QString& table) { return list.db().read(QStringLiteral("Select count(*) From ") + table).value(0, 0).toInt(); }

    FreshDatabase fresh;
    TRoomList list;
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
    QList<int> statuses;     // of every room afterwards
    QList<int> lastSignals;
    QList<int> actions;      // status lines written, in order
    QList<int> marks;        // list positions marked, in order
    QStringList trace;       // one line per piece
    int stays;               // Enter rows
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SignalLinkCases : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SignalLinkCases, RoomsFollowTheFrames) {
    const LinkCase& c = GetParam();
    Clock::set(TDateTime::fromDate(2024, 7, 10, 14, 0, 0)); // a Wednesday afternoon
    Board board(c.signalCodes);
    board.link.setTracing(c.tracing);
    ASSERT_TRUE(board.open()) << qPrintable(board.link.errorText());
    for (const Piece& p : c.pieces) board.send(p.bytes, p.afterMs);

    QList<int> statuses, lastSignals;
    for (int i = 0; i < board.list.count(); ++i) {
        statuses << board.room(i).Status;
        lastSignals << board.room(i).LastSignal;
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
                 {stDayUse}, {3}, {1, 24}, {0, 0, 0}, {none, none, none, none}, 1},
        LinkCase{"CodeBelow128IsTracedButVoid", {129}, true, {{bytes({0x05, 0x03})}}, {stVacant}, {0}, {}, {},
                 {QStringLiteral("5,3:")}, 0},
        LinkCase{"UnknownCodeIsDroppedAndTheFrameBeforeStands", {129}, true, {{bytes({0x81, 0x05, 0x90, 0x06})}},
                 {stCleaningVacant}, {5}, {16}, {0}, {QStringLiteral("129,5:144,6:")}, 0},
        LinkCase{"TraceOfOnePieceIsOneLine", {129, 133}, true, {{bytes({0x81, 0x03, 0x85, 0x01})}},
                 {stDayUse, stVacant}, {3, 1}, {1, 24}, {0, 1}, {QStringLiteral("129,3:133,1:")}, 1},
        LinkCase{"OddLastByteWithoutPartnerIsDropped", {129, 130}, true,
                 {{bytes({0x81, 0x04, 0x82})}, {bytes({0x82, 0x03}), 51}}, {stVacant, stDayUse}, {4, 3}, {1}, {0, 1},
                 {QStringLiteral("129,4:"), QStringLiteral("130,3:")}, 1},
        LinkCase{"ValueWithoutEffectStillMarksAndRepeatsAreDropped", {129}, false,
                 {{bytes({0x81, 0x09})}, {bytes({0x81, 0x09})}}, {stVacant}, {9}, {}, {0}, {none, none}, 0},
        LinkCase{"OnlyTheFirstRoomOfASharedCodeHearsIt", {129, 129}, false, {{bytes({0x81, 0x03})}},
                 {stDayUse, stVacant}, {3, 0}, {1}, {0}, {none}, 1},
        LinkCase{"CleaningKeyCycleAfterCheckOut", {129, 130}, false,
                 {{bytes({0x81, 0x03})}, {bytes({0x81, 0x04})}, {bytes({0x81, 0x05})}, {bytes({0x81, 0x06})}},
                 {stVacant, stVacant}, {6, 0}, {1, 14, 16, 17}, {0, 0, 0, 0}, {none, none, none, none}, 1},
        LinkCase{"MarkMovesToTheRoomThatSignalledLast", {129, 130, 131}, false,
                 {{bytes({0x82, 0x01})}, {bytes({0x83, 0x01, 0x81, 0x02})}}, {stVacant, stVacant, stVacant},
                 {2, 1, 1}, {24, 24, 25}, {1, 2, 0}, {none, none}, 0},
        LinkCase{"SplitFrameIsJoinedWithin50ms", {129}, true, {{bytes({0x81})}, {bytes({0x03}), 50}}, {stDayUse}, {3},
                 {1}, {0}, {QString(), QStringLiteral("129,3:")}, 1},
        LinkCase{"SplitFrameIsDroppedAfter50ms", {129, 130}, true, {{bytes({0x81})}, {bytes({0x82, 0x03}), 51}},
                 {stVacant, stDayUse}, {0, 3}, {1}, {1}, {QString(), QStringLiteral("130,3:")}, 1},
        LinkCase{"SplitFrameInsideALongerPiece", {129, 130}, true,
                 {{bytes({0x82, 0x01, 0x81})}, {bytes({0x03, 0x82, 0x02}), 5}}, {stDayUse, stVacant}, {3, 2},
                 {24, 1, 25}, {1, 0, 1}, {QStringLiteral("130,1:"), QStringLiteral("129,3:130,2:")}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignalLink, OpensTheDeviceMappedToAStoredPortName) {
    Board board({129});
    ASSERT_TRUE(board.pty.ok());
    LocalSettings::setValue(QStringLiteral("serial/COM2"), board.pty.slavePath());
    ASSERT_TRUE(board.link.open(QStringLiteral("COM2"))) << qPrintable(board.link.errorText());
    EXPECT_EQ(board.link.device(), board.pty.slavePath());
    board.send(bytes({0x81, 0x03}));
    EXPECT_EQ(board.room(0).Status, stDayUse);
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
    board.recorder.onLine = [&](int action) {
        if (shown || action != 1) return;
        shown = true;
        showModalMessage(board, bytes({0x82, 0x03, 0x81, 0x01}));
        EXPECT_EQ(board.recorder.actions, QList<int>{1}) << "handled inside the running operation";
    };
    board.send(bytes({0x81, 0x03, 0x81, 0x02})); // check-in with a message, then a door
    EXPECT_EQ(board.recorder.maxDepth, 1);
    EXPECT_EQ(board.recorder.actions, (QList<int>{1, 25, 1, 24}));
    EXPECT_EQ(board.room(0).Status, stDayUse);
    EXPECT_EQ(board.room(1).Status, stDayUse);
    EXPECT_EQ(board.room(0).DoorClose, 2);
    EXPECT_EQ(board.marks, (QList<int>{0, 0, 1, 0}));
}

TEST(SignalLink, DataArrivingDuringAMessageOfAnOperatorActionWaits) {
    Board board({129, 130});
    ASSERT_TRUE(board.open());
    board.recorder.onLine = [&](int action) {
        if (action != 22) return;
        showModalMessage(board, bytes({0x82, 0x01}));
        EXPECT_EQ(board.recorder.actions, QList<int>{22}) << "handled inside the running operation";
    };
    board.room(0).SetRepair(); // from the room's menu
    Board::waitUntil([&] { return board.link.receivedBytes() == 2 && !board.list.busy(); });
    EXPECT_EQ(board.recorder.maxDepth, 1);
    EXPECT_EQ(board.recorder.actions, (QList<int>{22, 24}));
    EXPECT_EQ(board.room(1).DoorClose, 2);
}

// An error that escapes a room operation ends the piece: its other frames are
// dropped, its trace is not shown, and the operator sees the error.
TEST(SignalLink, ErrorEscapingARoomOperationAbandonsThePiece) {
    MessageRecorder messages;
    Board board({129, 130});
    board.link.setTracing(true);
    ASSERT_TRUE(board.open());
    board.send(bytes({0x81, 0x03}));
    board.recorder.onLine = [](int action) {
        if (action == 14) throw std::runtime_error("status list failed");
    };
    board.send(bytes({0x81, 0x04, 0x82, 0x01}));
    EXPECT_EQ(board.room(0).Status, stDayUse); // the check-out was rolled back and read back
    EXPECT_EQ(board.room(1).LastSignal, 0);
    EXPECT_EQ(board.room(1).DoorClose, 1);
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("status list failed")});
    EXPECT_EQ(board.trace, QStringList{QStringLiteral("129,3:")});
    EXPECT_EQ(board.marks, QList<int>{0});

    board.send(bytes({0x82, 0x01})); // the next piece is handled as usual
    EXPECT_EQ(board.room(1).DoorClose, 2);
    EXPECT_EQ(board.trace, (QStringList{QStringLiteral("129,3:"), QStringLiteral("130,1:")}));
}

TEST(SignalLink, LastSignalLivesInMemoryOnly) {
    Board board({129});
    ASSERT_TRUE(board.open());
    board.send(bytes({0x81, 0x01}));
    EXPECT_EQ(board.room(0).DoorClose, 2);
    // After a restart the same value is accepted again.
    TRoomList restarted(QString(), board.fresh.dir());
    restarted.LoadSettings();
    restarted.LoadRooms(true);
    EXPECT_EQ(restarted.Rooms(0)->LastSignal, 0);
    EXPECT_EQ(restarted.Rooms(0)->DoorClose, 2);
}
}
