// Operator operations of a room, rates and modes, and the numbered record errors.
#include "core/base/SqlLiterals.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
TDateTime at(int y, int m, int d, int h, int mi = 0, int s = 0) { return TDateTime::fromDate(y, m, d, h, mi, s); }
}

TEST(RoomOperations, CancelAndMoveCloseTheStayWithTheirCode) {
    const struct { int status, inType, action; } cases[] = {
        {4, 1, 4}, {5, 2, 5}, {6, 3, 6}, {7, 1, 7}, {7, 2, 8},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        TRoom& r = f.room(1);
        r.Memo = QStringLiteral("단골");
        const int stay = r.ESeq;
        ASSERT_GT(stay, 0);
        r.CancelStay();
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.RAction, c.action);
        EXPECT_EQ(r.Comm, 1);
        EXPECT_EQ(r.ESeq, 0);
        EXPECT_EQ(r.InMoney, 0);
        EXPECT_EQ(r.Memo, QStringLiteral("단골"));
        const QString where = QStringLiteral(" From Enter Where Seq=") + QString::number(stay);
        EXPECT_EQ(f.scalar(QStringLiteral("Select InType") + where), c.action);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*)") + where + QStringLiteral(" and FinishTime is not null")), 1);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 1);
        EXPECT_EQ(f.observer.counted, std::vector<int>{c.action});
    }
}

TEST(RoomOperations, RepairReservationAndDoor) {
    RoomFixture f(1);
    TRoom& r = f.room(1);
    r.SetRepair();
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.RAction, 22);
    r.EndRepair();
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.RAction, 23);

    // A reservation for another day leaves the room vacant; one for today reserves it.
    f.observer.reserveAnswer = true;
    f.observer.reserveArrival = at(2024, 7, 11, 18);
    r.ReserveRoom(Clock::now(), 1);
    EXPECT_EQ(r.Status, 1);
    f.observer.reserveArrival = at(2024, 7, 10, 18);
    f.observer.reserveAnswer = false;
    r.ReserveRoom(Clock::now(), 1);
    EXPECT_EQ(r.Status, 1);
    f.observer.reserveAnswer = true;
    r.ReserveRoom(Clock::now(), 1);
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(r.InType, 2);
    EXPECT_EQ(r.STime, at(2024, 7, 10, 18));
    EXPECT_EQ(r.RAction, 20);

    f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, SDate, EDate) Values(1, '2024-07-10', '2024-07-10')"));
    r.CancelReservation(at(2024, 7, 12, 0)); // another day: the room stays reserved
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
    r.CancelReservation(Clock::now());
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.RAction, 21);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);

    // A door event is stored in RStatus and logged only because the room logs it.
    r.SetDoor(1, 2);
    EXPECT_EQ(f.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex=1")), 2);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 24);
    EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), 24);
    EXPECT_EQ(f.observer.lines.last(), QStringLiteral("101:24"));
}

TEST(RoomRates, WeekendRatesAtTheTenOClockEdges) {
    // 2024-07-05 is a Friday. Sun flag: Friday night is weekend; Sat flag: Saturday night.
    const struct { int sat, sun; TDateTime now; int dayUse, overnight; } cases[] = {
        {2, 1, at(2024, 7, 5, 10, 0, 0), 20000, 40000}, {2, 1, at(2024, 7, 5, 10, 0, 1), 25000, 50000},
        {1, 2, at(2024, 7, 6, 10, 0, 0), 20000, 40000}, {1, 2, at(2024, 7, 6, 10, 0, 1), 25000, 50000},
        {1, 2, at(2024, 7, 7, 10, 0, 0), 25000, 50000}, {1, 2, at(2024, 7, 7, 10, 0, 1), 20000, 40000},
        {2, 2, at(2024, 7, 6, 20, 0, 0), 20000, 40000},
    };
    RoomFixture f(1);
    for (const auto& c : cases) {
        Clock::set(c.now);
        f.list->Global->Sat = c.sat;
        f.list->Global->Sun = c.sun;
        TRoom& r = f.room(1);
        EXPECT_EQ(r.DayUseRate(), c.dayUse) << qPrintable(c.now.format("yyyy-mm-dd hh:nn:ss"));
        EXPECT_EQ(r.OvernightRate(), c.overnight) << qPrintable(c.now.format("yyyy-mm-dd hh:nn:ss"));
    }
    // A check-in takes the rate of its moment.
    Clock::set(at(2024, 7, 5, 10, 0, 1));
    f.list->Global->Sun = 1;
    f.room(1).InType = 2;
    f.room(1).HandleSignalValue(3);
    EXPECT_EQ(f.room(1).InMoney, 50000);
}

TEST(RoomRates, AutoInTypeEdges) {
    RoomFixture f(1);
    TGlobal& g = *f.list->Global;
    const struct { int autoSleep, priority; TDateTime now; int inType; } cases[] = {
        {1, 2, at(2024, 7, 10, 10, 0, 0), 2}, {1, 2, at(2024, 7, 10, 10, 0, 1), 1},
        {1, 2, at(2024, 7, 10, 21, 59, 59), 1}, {1, 2, at(2024, 7, 10, 22, 0, 0), 2},
        {1, 2, at(2024, 7, 10, 3, 0, 0), 2},   {2, 2, at(2024, 7, 10, 3, 0, 0), 1},
        {2, 1, at(2024, 7, 10, 14, 0, 0), 2},  {1, 1, at(2024, 7, 10, 14, 0, 0), 2},
    };
    for (const auto& c : cases) {
        Clock::set(c.now);
        g.AutoSleep = c.autoSleep;
        g.SPriority = c.priority;
        EXPECT_EQ(f.room(1).AutoInType(), c.inType) << qPrintable(c.now.format("hh:nn:ss")) << c.autoSleep << c.priority;
    }
}

TEST(RecordErrors, FailingStayInsertShowsError001AndSkipsTheRest) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoStays 'no stays today'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_Refuse FOR Enter BEFORE INSERT AS BEGIN EXCEPTION NoStays; END"));
    f.room(1).HandleSignalValue(3);
    EXPECT_EQ(f.messages.infos,
              QStringList{QStringLiteral("001: [인서트 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.")});
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 1);
    EXPECT_TRUE(f.observer.lines.isEmpty());
    EXPECT_EQ(f.room(1).Status, 1); // read back from the database after the failed event
    EXPECT_EQ(f.room(1).ESeq, 0);
}

TEST(RecordErrors, FailingDoorWriteShowsError002AndUpdateStayRaises003) {
    RoomFixture f(1);
    f.room(1).HandleSignalValue(3);
    const int events = f.count(QStringLiteral("Room"));
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoDoors 'no doors'"));
    f.list->db().write(QStringLiteral(
        "CREATE TRIGGER RStatus_Refuse FOR RStatus BEFORE UPDATE AS BEGIN IF (NEW.DoorClose = 2) THEN EXCEPTION NoDoors; END"));
    f.room(1).HandleSignalValue(1);
    EXPECT_EQ(f.messages.infos, QStringList{QStringLiteral("002:[도어스테이트] 함수 에러,  000-000-0000 로 문의 바랍니다.")});
    EXPECT_EQ(f.count(QStringLiteral("Room")), events);

    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_NoUpdate FOR Enter BEFORE UPDATE AS BEGIN EXCEPTION NoDoors; END"));
    try {
        f.list->UpdateStay(f.room(1));
        FAIL() << "no error";
    } catch (const RecordError& e) {
        EXPECT_EQ(e.message, QStringLiteral("003: [체인지 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다."));
    }
}

TEST(RecordErrors, AFailedEventRowRollsTheWholeEventBack) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoEvents 'no events'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER Room_Refuse FOR Room BEFORE INSERT AS BEGIN EXCEPTION NoEvents; END"));
    f.room(1).HandleSignalValue(3);
    EXPECT_TRUE(f.messages.infos.isEmpty()); // logged, as the silent writes always were
    // Neither the stay nor the status of the check-in stayed behind.
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 1);
    EXPECT_EQ(f.room(1).Status, 1);
    EXPECT_EQ(f.room(1).ESeq, 0);
    // The next event of the room, once the database takes it, is whole.
    f.list->db().write(QStringLiteral("DROP TRIGGER Room_Refuse"));
    f.room(1).HandleSignalValue(3);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 1);
    EXPECT_EQ(f.count(QStringLiteral("Room")), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select ESeq From RStatus Where RIndex=1")), f.room(1).ESeq);
}

TEST(Records, TextsLoseQuotesAndStayNumbersGrow) {
    RoomFixture f(2);
    TRoom& r = f.room(1);
    r.CarNum = QStringLiteral("12'가");
    r.Memo = QStringLiteral("it's");
    r.HandleSignalValue(3);
    f.room(2).HandleSignalValue(3);
    EXPECT_GT(f.room(2).ESeq, r.ESeq);
    const DbResult row = f.list->db().read(QStringLiteral("Select CarNum, Memo From Enter Where Seq=") + QString::number(r.ESeq));
    EXPECT_EQ(row.value(0, 0).toText(), QStringLiteral("12가"));
    EXPECT_EQ(row.value(0, 1).toText(), QStringLiteral("its"));
    // A stay number 0 changes no row.
    f.list->SetStayColumn(QStringLiteral("OutTime"), SqlDateTime(Clock::now()), 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where OutTime is not null")), 0);
}

TEST(Records, ReloadRoomStatusReadsElevenValuesAndZeroForAMissingRow) {
    RoomFixture f(2);
    f.room(1).HandleSignalValue(3);
    TRoom& r = f.room(1);
    r.Status = 0;
    r.TotalMoney = 0;
    EXPECT_EQ(f.list->ReloadRoomStatus(1), 1);
    EXPECT_EQ(r.Status, 4);
    EXPECT_EQ(r.TotalMoney, 20000);
    f.list->db().write(QStringLiteral("Delete From RStatus Where RIndex=2"));
    f.room(2).Status = 5;
    f.room(2).InTime = Clock::now();
    EXPECT_EQ(f.list->ReloadRoomStatus(2), 0);
    EXPECT_EQ(f.room(2).Status, 0);
    EXPECT_FALSE(f.room(2).InTime.isSet());
}
