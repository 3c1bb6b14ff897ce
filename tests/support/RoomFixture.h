#pragma once
// A room list on a fresh database with a few configured rooms, the clock set
// to a weekday afternoon and an observer that records what the board is told.
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "support/CodePrinting.h"
#include "support/TestSupport.h"
#include <QStringList>
#include <memory>
#include <vector>

struct RecordingObserver : RoomListObserver {
    QStringList lines;          // "Num:action"
    std::vector<int> counted;
    std::vector<std::pair<QString, int>> announced;
    int countersRedrawn = 0, ticks = 0;
    bool reserveAnswer = false;
    DateTime reserveArrival;
    void countersChanged() override { ++countersRedrawn; }
    // Codes are recorded as stored numbers.
    void statusLine(const QString& num, RoomAction action) override {
        lines << num + u':' + QString::number(storedCode(action));
    }
    void countAction(RoomAction action) override { counted.push_back(storedCode(action)); }
    void announce(Room& room, Announcement code) override { announced.emplace_back(room.roomNumber, storedCode(code)); }
    bool reserveDialog(Room&, DateTime, int, DateTime& arrival) override {
        arrival = reserveArrival;
        return reserveAnswer;
    }
    void minuteTicked() override { ++ticks; }
    QStringList lost; // events rolled back: "101 대실"
    void eventNotStored(Room& room, const QString& what) override { lost << room.roomNumber + u' ' + what; }
    std::vector<Announcement> announcements() const {
        std::vector<Announcement> out;
        for (const auto& a : announced) out.push_back(Announcement(a.second));
        return out;
    }
    std::vector<int> codes() const {
        std::vector<int> out;
        for (const auto& a : announced) out.push_back(a.second);
        return out;
    }
};

class RoomFixture {
public:
    // Rooms 1..n numbered 101.., signals 129.., rates 20000/40000, weekend 25000/50000.
    explicit RoomFixture(int rooms = 3, DateTime now = DateTime::fromDate(2024, 7, 10, 14, 0, 0));
    ~RoomFixture();

    Room& room(int rIndex) { return *list->roomAt(rIndex - 1); }
    int scalar(const QString& sql);
    int count(const QString& table) { return scalar(QStringLiteral("Select Count(*) From ") + table); }
    // Puts room r into a status through the database, with an open stay where
    // the status has one, and reloads the rooms as a restart would.
    void putInStatus(int rIndex, RoomStatus status, StayType inType, int outMoney = 0);
    void putInStatus(int rIndex, int storedStatus, int storedInType, int outMoney = 0) {
        putInStatus(rIndex, RoomStatus(storedStatus), StayType(storedInType), outMoney);
    }
    void reload() { list->loadRooms(false); }

    TestSupport::FreshDatabase fresh;
    std::unique_ptr<RoomList> list;
    RecordingObserver observer;
    MessageRecorder messages;
};
