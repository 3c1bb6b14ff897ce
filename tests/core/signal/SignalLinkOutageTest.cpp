// A database that cannot be written is a state the board waits out: frames
// that arrive meanwhile are kept in order, nothing is shown per frame, and
// once writing works again every kept frame is stored with the time it
// arrived. Against a database file made read-only and a real private server
// that is stopped and started again.
#include "core/remote/RemoteFollower.h"
#include "core/board/DayCounters.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/signal/SignalLink.h"
#include "support/FirebirdServer.h"
#include "support/Pty.h"
#include "support/TestSupport.h"
#include <QFile>
#include <csignal>
#include <sys/resource.h>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::FreshDatabase;

namespace {
const DateTime Afternoon = DateTime::fromDate(2024, 7, 10, 14, 0, 0);

// Counts as the time window does: every counted action stores the counters.
struct CountingObserver : RoomListObserver {
    RoomList* list = nullptr;
    int lines = 0;
    void statusLine(const QString&, RoomAction) override { ++lines; }
    void countAction(RoomAction action) override { DayCounters::countAction(*list, action); }
};

// Rooms 101, 102, … on signals 129, 130, …, all vacant, a link on a
// pseudo-terminal, and the outage's two moments recorded.
class OutageBoard {
public:
    OutageBoard(std::unique_ptr<Database> db, const QString& programDir, int rooms) : list(std::move(db), programDir) {
        Clock::set(Afternoon);
        list.session().localMode = true; // the front desk stores its counters
        for (int rIndex = 1; rIndex <= rooms; ++rIndex) {
            list.insertRoomConfig({QStringLiteral("Num=%1").arg(100 + rIndex), QStringLiteral("RIndex=%1").arg(rIndex),
                                   QStringLiteral("Signal=%1").arg(128 + rIndex), QStringLiteral("RLeft=0"),
                                   QStringLiteral("Top=0"), QStringLiteral("RType=1")});
            list.insertRoomStatus(rIndex);
            list.insertRoomRates(rIndex);
        }
        list.settingsStore().load();
        list.loadRooms(true);
        observer.list = &list;
        list.setObserver(&observer);
        list.connection().setRetryMs(200);
        link = std::make_unique<SignalLink>(list);
        link->setClock([this] { return now; });
        QObject::connect(&list.connection(), &ConnectionState::lost, [this](const QString& m) { lost << m; });
        QObject::connect(&list.connection(), &ConnectionState::restored, [this](const QString& m) { restored << m; });
    }
    ~OutageBoard() { Clock::reset(); }

    bool open() { return pty.ok() && link->open(pty.slavePath()); }

    // One frame on the line, a minute after the one before.
    void send(int code, int value) {
        Clock::advance(60000);
        now += 60000;
        sent += 2;
        pty.write(bytes({code, value}));
        waitUntil([&] { return link->receivedBytes() >= sent && !list.busy(); });
    }

    static void waitUntil(const std::function<bool()>& done, int ms = 10000) {
        for (int i = 0; i < ms / 10 && !done(); ++i) QTest::qWait(10);
        ASSERT_TRUE(done());
    }

    int scalar(const QString& sql) { return list.db().read(sql).value(0, 0).toInt(); }
    Room& room(int rIndex) { return *list.roomAt(rIndex - 1); }

    RoomList list;
    CountingObserver observer;
    Pty pty;
    std::unique_ptr<SignalLink> link;
    int64_t now = 1000, sent = 0;
    QStringList lost, restored;
};

// The day's stays and the rooms occupied now, as the board counts them and
// as the database has them.
void expectCountersMatchStays(OutageBoard& b) {
    const int stays = b.scalar(QStringLiteral("Select Count(*) From Enter"));
    const int open = b.scalar(QStringLiteral("Select Count(*) From RStatus Where Status Between 4 And 9"));
    EXPECT_EQ(b.list.settingsRecord->dayUseCount + b.list.settingsRecord->overnightCount, stays);
    EXPECT_EQ(b.list.settingsRecord->dayUseNow + b.list.settingsRecord->overnightNow, open);
    EXPECT_EQ(b.scalar(QStringLiteral("Select RestCnt + SleepCnt From RGlobal")), stays);
}

bool setImmutable(const QString& path, bool on) {
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// A file that takes no more writes for a while, and what the operator is
// told about it. `refuse` returns false where this machine cannot do it.
struct Refusal {
    const char* name;
    std::function<bool(Database&, const QString& path)> refuse;
    std::function<void(const QString& path)> allow;
    const char* said;
};

// The process may write no file past the database's first page: every page
// the engine stores after the header is refused with EFBIG, as a full disk
// refuses the next block (the header still goes, so the file stays whole).
rlimit savedFileLimit{};
bool limitFileSize(Database& db, const QString&) {
    const rlim_t page = db.read(QStringLiteral("Select MON$PAGE_SIZE From MON$DATABASE")).value(0, 0).toInt();
    if (page <= 0 || getrlimit(RLIMIT_FSIZE, &savedFileLimit) != 0) return false;
    std::signal(SIGXFSZ, SIG_IGN); // a refused write returns EFBIG instead of ending the process
    rlimit limited = savedFileLimit;
    limited.rlim_cur = page;
    return setrlimit(RLIMIT_FSIZE, &limited) == 0;
}
void liftFileSizeLimit(const QString&) {
    setrlimit(RLIMIT_FSIZE, &savedFileLimit);
    std::signal(SIGXFSZ, SIG_DFL);
}

const Refusal Refusals[] = {
    {"ReadOnlyFile", [](Database&, const QString& path) { return setImmutable(path, true); },
     [](const QString& path) { setImmutable(path, false); }, "읽기 전용"},
    {"FullDisk", limitFileSize, liftFileSizeLimit, "디스크 공간이 부족합니다"},
};

class SignalLinkRefusedFile : public testing::TestWithParam<Refusal> {};
}

TEST_P(SignalLinkRefusedFile, KeepsFramesAndStoresThemWhenWritable) {
    const Refusal& refusal = GetParam();
    MessageRecorder messages;
    FreshDatabase fresh;
    OutageBoard b(fresh.open(), fresh.dir(), 3);
    ASSERT_TRUE(b.open());
    b.send(0x81, 0x03); // 101 checks in while all is well
    ASSERT_EQ(b.room(1).statusCode, RoomStatus::DayUse);

    if (!refusal.refuse(b.list.db(), fresh.path())) GTEST_SKIP() << refusal.name << " cannot be made here";
    struct Undo { const Refusal& r; QString p; ~Undo() { r.allow(p); } } undo{refusal, fresh.path()};
    const DateTime arrived102 = Afternoon.addMs(2 * 60000);
    b.send(0x82, 0x03); // 102 checks in
    b.send(0x81, 0x04); // 101 checks out
    b.send(0x83, 0x03); // 103 checks in
    b.send(0x82, 0x01); // 102's door opens
    OutageBoard::waitUntil([&] { return !b.lost.isEmpty(); });
    EXPECT_TRUE(b.list.connection().down());
    EXPECT_EQ(b.link->keptFrames(), 4);
    EXPECT_TRUE(QFile::exists(SignalLink::journalPath(fresh.dir())));
    EXPECT_EQ(b.room(2).statusCode, RoomStatus::Vacant) << "the board shows what is stored";
    EXPECT_TRUE(b.lost.first().contains(QString::fromUtf8(refusal.said))) << qPrintable(b.lost.first());

    refusal.allow(fresh.path());
    OutageBoard::waitUntil([&] { return !b.restored.isEmpty(); });
    EXPECT_EQ(b.lost.size(), 1) << "said once";
    EXPECT_EQ(b.restored.size(), 1);
    EXPECT_TRUE(messages.infos.isEmpty()) << qPrintable(messages.infos.join(u'\n'));
    EXPECT_EQ(b.link->keptFrames(), 0);
    EXPECT_FALSE(QFile::exists(SignalLink::journalPath(fresh.dir())));
    // Every kept frame stored once, in order, with the time it arrived.
    EXPECT_EQ(b.scalar(QStringLiteral("Select Count(*) From Enter")), 3);
    EXPECT_EQ(b.list.db().read(QStringLiteral("Select InTime From Enter Where RIndex = 2")).value(0, 0).toDateTime(),
              arrived102);
    EXPECT_EQ(b.scalar(QStringLiteral("Select Status From RStatus Where RIndex = 1")), storedCode(RoomStatus::Left)) << "101's check-out";
    EXPECT_EQ(b.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex = 2")), 2);
    const QList<RoomStatus> statuses{b.room(1).statusCode, b.room(2).statusCode, b.room(3).statusCode};
    EXPECT_EQ(statuses[1], RoomStatus::DayUse);
    EXPECT_EQ(statuses[2], RoomStatus::DayUse);
    EXPECT_EQ(storedCode(b.room(1).statusCode), b.scalar(QStringLiteral("Select Status From RStatus Where RIndex = 1")));
    expectCountersMatchStays(b);
}

INSTANTIATE_TEST_SUITE_P(SignalLinkOutage, SignalLinkRefusedFile, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The frames kept in the journal outlive the program: the next run stores
// them first, with their arrival times.
TEST(SignalLinkOutage, FramesKeptByAnEarlierRunAreStoredAtStart) {
    FreshDatabase fresh;
    const DateTime arrived = Afternoon.addMs(-30 * 60000);
    {
        FrameJournal journal(SignalLink::journalPath(fresh.dir()));
        journal.append({arrived, 130, 3});
        journal.append({arrived.addMs(60000), 130, 1});
    }
    OutageBoard b(fresh.open(), fresh.dir(), 2);
    EXPECT_EQ(b.room(2).lastSignal, 1) << "the repeat filter goes on from the kept frames";
    OutageBoard::waitUntil([&] { return b.link->keptFrames() == 0; });
    EXPECT_EQ(b.room(2).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(b.room(2).checkInTime, arrived);
    EXPECT_EQ(b.room(2).doorClosed, 2);
    EXPECT_FALSE(QFile::exists(SignalLink::journalPath(fresh.dir())));
}

// A real server stopped for longer than a reconnect period while frames
// arrive at the desk and a client follows: nothing is lost, nothing is shown
// per frame, both come back by themselves and show what the database has.
TEST(SignalLinkOutage, ServerStoppedAndStartedAgain) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    MessageRecorder messages;
    FreshDatabase fresh;
    auto open = [&] { return std::make_unique<Database>(server.databaseName(fresh.path()), server.user(), server.password()); };
    OutageBoard desk(open(), fresh.dir(), 3);
    ASSERT_TRUE(desk.open());
    RoomList client(open(), QString());
    client.settingsStore().load();
    client.loadRooms(true);
    client.connection().setRetryMs(200);
    RemoteFollower follower(client, QStringLiteral("127.0.0.1"), 1); // notices are handed over by hand here
    desk.send(0x81, 0x03);
    follower.applyNotice(1);
    EXPECT_EQ(client.roomAt(0)->statusCode, RoomStatus::DayUse);

    server.stop();
    desk.send(0x82, 0x03);
    desk.send(0x83, 0x03);
    desk.send(0x81, 0x04);
    follower.applyNotice(2); // the relay's notice comes, the read fails
    OutageBoard::waitUntil([&] { return !desk.lost.isEmpty(); });
    EXPECT_TRUE(client.connection().down()) << "the client's lost link is a state too";
    EXPECT_TRUE(desk.lost.first().contains(QStringLiteral("연결이 끊어졌습니다"))) << qPrintable(desk.lost.first());
    EXPECT_EQ(desk.link->keptFrames(), 3);
    EXPECT_EQ(desk.room(2).statusCode, RoomStatus::Vacant) << "the board shows what is stored, not the check-in that failed";
    QTest::qWait(3 * desk.list.connection().retryMs()); // longer than a reconnect period
    desk.send(0x82, 0x01);
    EXPECT_EQ(desk.link->keptFrames(), 4);

    ASSERT_TRUE(server.restart()) << qPrintable(server.error());
    OutageBoard::waitUntil([&] { return !desk.restored.isEmpty() && !client.connection().down(); }, 20000);
    EXPECT_EQ(desk.lost.size(), 1);
    EXPECT_TRUE(messages.infos.isEmpty()) << qPrintable(messages.infos.join(u'\n'));
    EXPECT_EQ(desk.link->keptFrames(), 0);
    EXPECT_EQ(desk.scalar(QStringLiteral("Select Count(*) From Enter")), 3);
    expectCountersMatchStays(desk);
    for (int rIndex = 1; rIndex <= 3; ++rIndex) {
        const DbRow stored = desk.list.db()
                                 .read(QStringLiteral("Select Status, DoorClose From RStatus Where RIndex = ") +
                                       QString::number(rIndex))
                                 .rows.first();
        EXPECT_EQ(storedCode(desk.room(rIndex).statusCode), stored[0].toInt()) << rIndex;
        EXPECT_EQ(desk.room(rIndex).doorClosed, stored[1].toInt()) << rIndex;
    }
    // The client read every room again when its connection was back; a
    // change stored after that reaches it with the next notice.
    follower.applyNotice(1);
    follower.applyNotice(2);
    follower.applyNotice(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client.roomAt(i)->statusCode, desk.list.roomAt(i)->statusCode) << i;
}
