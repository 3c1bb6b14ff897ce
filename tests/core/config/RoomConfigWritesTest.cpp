/*
 * Covers the placing of tiles, the checks on typed room numbers and signals, and the three ways
 * rooms are written: a whole layout, new numbers for existing rooms, and a copy from another
 * database file. Typed tiles are checked first and then written to the configuration, status, rate
 * and settings tables as one unit, after which the rooms in memory are expected to match. The
 * tests therefore look at both sides, counting rows in the tables and reading rooms from the list.
 * For a failure they check that neither side moved. A source database is closed before its file is
 * copied from.
 */
#include "core/config/RoomConfigWrites.h"
#include "core/config/RoomLayout.h"
#include "core/base/Cp949.h"
#include "core/db/DemoBoard.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
// Tiles of a generated layout with rooms 201… and signals 1… typed in.
QVector<ConfigTile> typedTiles(int n) {
    // The grid has to yield at least n positions, because at[i] is read for each tile. The largest
    // n used here is 32.
    LayoutGrid g;
    g.height = 90;
    g.areaWidth = 1280;
    g.areaHeight = 900;
    const QVector<QPoint> at = generateTilePositions(g);
    QVector<ConfigTile> tiles;
    for (int i = 0; i < n; ++i)
        tiles << ConfigTile{QString::number(201 + i), QString::number(i + 1), 0, at[i].x(), at[i].y()};
    return tiles;
}

// A board without rooms, which copyConfigFrom() needs: it refuses a board that already has some.
struct EmptyBoard : RoomFixture {
    EmptyBoard() : RoomFixture(0) {}
};
}

TEST(RoomLayout, TilesFillTheWorkAreaRowByRowRightOfTheToolColumn) {
    LayoutGrid g;
    g.height = 160; // width 120
    g.x = 1;
    g.y = 1;
    g.xd = 10;
    g.yd = 10;
    g.areaWidth = 800;
    g.areaHeight = 500;
    g.freeLeft = 170;
    // Columns step by width plus gap, 120 + 10 = 130, and rows by 160 + 10 = 170. The first column
    // starts at freeLeft, 170, and not at x, 1. The fourth tile ends at 560 + 120 = 680 and the
    // second row at 171 + 160 = 331, which gives 4 * 2 = 8 tiles.
    const QVector<QPoint> at = generateTilePositions(g);
    // Columns 170, 300, 430, 560 (690 would end past 800); rows 1, 171 (341 would end past 500).
    ASSERT_EQ(at.size(), 8);
    EXPECT_EQ(at[0], QPoint(170, 1));
    EXPECT_EQ(at[3], QPoint(560, 1));
    EXPECT_EQ(at[4], QPoint(170, 171));
    g.areaHeight = 100; // too small for one tile
    EXPECT_TRUE(generateTilePositions(g).isEmpty());
    g.height = 75; // not a tile size
    // The area is made large enough again, so the empty result below can only come from the height
    // 75.
    g.areaHeight = 500;
    EXPECT_TRUE(generateTilePositions(g).isEmpty());
}

TEST(RoomLayout, TileWidthsAndRoomTypes) {
    const int heights[] = {160, 150, 140, 130, 120, 110, 100, 90, 65, 75};
    // From 160 down to 90 the width is three quarters of the height, rounded down: 150 gives 112
    // and 90 gives 67. Height 65 is the exception, a tile wider than it is high, and 0 marks a
    // height that is no tile size.
    const int widths[] = {120, 112, 105, 97, 90, 82, 75, 67, 160, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tileWidthFor(heights[i]), widths[i]) << heights[i];
    // In these cases the last character decides: a digit gives type 1, anything else type 2, so
    // "특1" is 1 and "101호" is 2.
    EXPECT_EQ(roomTypeOf(QStringLiteral("101")), 1);
    EXPECT_EQ(roomTypeOf(QStringLiteral("특1")), 1);
    EXPECT_EQ(roomTypeOf(QStringLiteral("101호")), 2);
}

TEST(RoomLayout, FactoryToolWindowsAndStatusListKeepTheirColumn) {
    SettingsRecord g(nullptr);
    g.applyFactoryValues();
    // The status list starts at 1 and is 160 wide, so tiles may not begin before 161. Floating
    // tool windows claim no margin at the top or bottom, docked ones do.
    g.statusLeft = 1;
    g.statusWidth = 160;
    g.timeWidth = g.timeHeight = 2; // both floating
    ToolMargins m = toolMarginsOf(g);
    EXPECT_GE(m.left, 161);
    EXPECT_EQ(m.top, 0);
    EXPECT_EQ(m.bottom, 0);
    g.timeWidth = g.timeHeight = 1; // both docked as bars
    m = toolMarginsOf(g);
    EXPECT_GE(m.top, 22);
    EXPECT_GE(m.bottom, 27);
    LayoutGrid grid;
    grid.height = 160;
    grid.areaWidth = 1000;
    // The grid gets a free left and top edge but no bottom one, so the caller has to take the
    // bottom margin off the area height. Without that the lowest row could run under the docked
    // bar.
    grid.areaHeight = 700 - m.bottom;
    grid.freeLeft = m.left;
    grid.freeTop = m.top;
    for (const QPoint& p : generateTilePositions(grid)) {
        EXPECT_GE(p.x(), m.left);
        EXPECT_GE(p.y(), m.top);
        EXPECT_LE(p.y() + 160, 700 - m.bottom);
    }
}

TEST(RoomConfigChecks, SignalsAndOrderNumbers) {
    // Rooms are numbered 101, 102 and so on by their place in the list, which is how the expected
    // message can name 101호 and 103호 for a repeated signal.
    auto tiles = [](std::initializer_list<std::pair<const char*, int>> signalsAndOrders) {
        QVector<ConfigTile> out;
        int n = 0;
        for (const auto& [signal, order] : signalsAndOrders)
            out << ConfigTile{QString::number(101 + n++), QString::fromUtf8(signal), order, 0, 0};
        return out;
    };
    // When byOrder is set, the order numbers have to be 1 to n with each used once, in any
    // sequence. Signals run from 1 to 127 and may not repeat, and the rows try both sides of that
    // range. A refused case only has to mention the given words, while an accepted one must return
    // an empty message.
    const struct {
        QVector<ConfigTile> tiles;
        bool byOrder;
        const char* mentions; // nullptr: accepted
    } cases[] = {
        {tiles({{"1", 1}, {"2", 2}, {"3", 3}}), true, nullptr},
        {tiles({{"1", 2}, {"2", 3}, {"3", 1}}), true, nullptr},
        {tiles({{"1", 1}, {"2", 1}, {"3", 3}}), true, "순서번호"},  // duplicate
        {tiles({{"1", 1}, {"2", 2}, {"3", 4}}), true, "순서번호"},  // skipped 3
        {tiles({{"1", 1}, {"2", 1}, {"3", 1}}), false, nullptr},    // order ignored without "순서"
        {tiles({{"5", 0}, {"6", 0}, {"5", 0}}), false, "101호와 103호"},
        {tiles({{"-1", 0}}), false, "신호번호"},
        {tiles({{"128", 0}}), false, "신호번호"},
        {tiles({{"x", 0}}), false, "신호번호"},
        {tiles({{"127", 0}}), false, nullptr},
        // No controller: empty or 0 is code 128, which several rooms may share.
        {tiles({{"", 0}, {"", 0}, {"0", 0}, {"1", 0}}), false, nullptr},
    };
    for (const auto& c : cases) {
        const QString m = checkTiles(c.tiles, c.byOrder);
        if (c.mentions) EXPECT_TRUE(m.contains(QString::fromUtf8(c.mentions))) << qPrintable(m);
        else EXPECT_TRUE(m.isEmpty()) << qPrintable(m);
    }
    // The stored code is the typed signal plus 128, so 7 becomes 135. Text that is no number falls
    // to plain 128, the same as an empty edit, so it is checkTiles() that has to refuse "x" before
    // a save.
    EXPECT_EQ(storedSignal(QStringLiteral("7")), 135);
    EXPECT_EQ(storedSignal(QStringLiteral("x")), 128);
    EXPECT_EQ(storedSignal(QString()), 128);
}

TEST(RoomConfigSave, ThirtyRoomsWrittenAndShownOnTheBoard) {
    EmptyBoard b;
    // 32 tiles minus the two cleared below leave the 30 rooms expected everywhere after the save.
    QVector<ConfigTile> tiles = typedTiles(32);
    tiles[3].num.clear();  // an empty tile is not a room
    tiles[10].num.clear();
    tiles[5].num = QStringLiteral("특실");
    LayoutSettings s;
    s.height = 90;
    s.x = 3;
    const ConfigOutcome r = saveLayout(*b.list, tiles, s);
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    EXPECT_EQ(r.rooms, 30);
    EXPECT_EQ(b.count("RConfig"), 30);
    // RStatus also has a row with index 0 that belongs to no room, so the count starts above it.
    EXPECT_EQ(b.count("RStatus Where RIndex > 0"), 30);
    EXPECT_EQ(b.count("RMoney Where Rest = 20000 and Sleep = 40000"), 30);
    EXPECT_EQ(b.scalar("Select RCount From RGlobal"), 30);
    EXPECT_EQ(b.scalar("Select RHeight From RGlobal"), 90);
    EXPECT_EQ(b.scalar("Select X From RGlobal"), 3);
    // ROrder is 2 when rooms are numbered by their place and 1 when typed order numbers are used.
    EXPECT_EQ(b.scalar("Select ROrder From RGlobal"), 2);
    // The board's rooms are made anew, numbered without gaps.
    ASSERT_EQ(b.list->count(), 30);
    // Tile 3 was cleared, so tile 4, typed as 205 with signal 5, moves up to position 3. Its
    // signal stays 5 and does not follow the new position. In the same way "특실" from tile 5 ends
    // at position 4.
    EXPECT_EQ(b.list->roomAt(3)->roomNumber, QStringLiteral("205"));
    EXPECT_EQ(b.list->roomAt(3)->signalCode, 128 + 5);
    EXPECT_EQ(b.list->roomAt(4)->roomNumber, QStringLiteral("특실"));
    EXPECT_EQ(b.list->roomAt(4)->roomType, 2);
    EXPECT_EQ(b.list->roomAt(0)->statusCode, RoomStatus::Vacant);
    EXPECT_EQ(b.list->roomAt(0)->dayUseWeekdayRate, 20000);
    EXPECT_EQ(b.list->settingsRecord->roomCount, 30);
}

TEST(RoomConfigSave, HandTypedOrderNumbersBecomeTheRoomIndexes) {
    EmptyBoard b;
    QVector<ConfigTile> tiles = typedTiles(3);
    tiles[0].order = 3;
    tiles[1].order = 1;
    tiles[2].order = 2;
    LayoutSettings s;
    s.byOrder = true;
    ASSERT_TRUE(saveLayout(*b.list, tiles, s).ok);
    // Orders 3, 1, 2 for rooms 201, 202, 203 put 202 first, 203 second and 201 last. roomAt()
    // counts from 0, while the typed numbers count from 1.
    EXPECT_EQ(b.list->roomAt(0)->roomNumber, QStringLiteral("202"));
    EXPECT_EQ(b.list->roomAt(2)->roomNumber, QStringLiteral("201"));
    EXPECT_EQ(b.scalar("Select ROrder From RGlobal"), 1);

    // The first board has rooms by now, so a second empty one shows that refused order numbers
    // write no row at all.
    EmptyBoard c;
    tiles[2].order = 3; // 3, 1, 3: duplicate and 2 skipped
    const ConfigOutcome r = saveLayout(*c.list, tiles, s);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("순서번호")));
    EXPECT_EQ(c.count("RConfig"), 0);
}

TEST(RoomConfigSave, AFailureInTheMiddleLeavesEverythingAsBefore) {
    EmptyBoard b;
    // A leftover rate row of room 17 makes the 17th insert fail.
    b.list->db().write("Insert Into RMoney(RIndex, Rest, Sleep) Values(17, 1, 2)");
    const int settingsBefore = b.scalar("Select RCount From RGlobal");
    const ConfigOutcome r = saveLayout(*b.list, typedTiles(30), LayoutSettings{});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("저장하지 못했습니다"))) << qPrintable(r.message);
    // Rows inserted before the failure are rolled back with it. The one RMoney row left is the
    // leftover put in above, and the rooms in memory are not rebuilt either.
    EXPECT_EQ(b.count("RConfig"), 0);
    EXPECT_EQ(b.count("RStatus Where RIndex > 0"), 0);
    EXPECT_EQ(b.count("RMoney"), 1);
    EXPECT_EQ(b.scalar("Select RCount From RGlobal"), settingsBefore);
    EXPECT_EQ(b.list->count(), 0);
}

TEST(RoomConfigSave, NumbersOnlyChangesNumbersSignalsAndTypesNotPositions) {
    RoomFixture b(3);
    const int left = b.room(2).tileLeft;
    // Tiles belong to rooms by their place in the list. The 999 positions must be ignored, and the
    // missing number of the third tile leaves room 3 as it is, whereas in saveLayout() an empty
    // number means there is no room.
    QVector<ConfigTile> tiles{{QStringLiteral("301"), QStringLiteral("11"), 0, 0, 0},
                              {QStringLiteral("302호"), QStringLiteral("12"), 0, 999, 999},
                              {QString(), QStringLiteral("13"), 0, 0, 0}};
    const ConfigOutcome r = saveNumbersOnly(*b.list, tiles);
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    ASSERT_EQ(b.list->count(), 3);
    EXPECT_EQ(b.room(1).roomNumber, QStringLiteral("301"));
    EXPECT_EQ(b.room(2).roomNumber, QStringLiteral("302호"));
    EXPECT_EQ(b.room(2).roomType, 2);
    // Signal 12 is stored as 128 + 12 = 140. The refused save further down must leave exactly this
    // value in the table.
    EXPECT_EQ(b.room(2).signalCode, 140);
    EXPECT_EQ(b.room(2).tileLeft, left);
    EXPECT_EQ(b.room(3).roomNumber, QStringLiteral("103")); // empty number: room kept

    tiles[1].signal = QStringLiteral("11"); // same as room 1
    const ConfigOutcome dup = saveNumbersOnly(*b.list, tiles);
    EXPECT_FALSE(dup.ok);
    EXPECT_TRUE(dup.message.contains(QStringLiteral("301호와 302호"))) << qPrintable(dup.message);
    EXPECT_EQ(b.scalar("Select Signal From RConfig Where RIndex = 2"), 140);
}

TEST(RoomConfigCopy, RoomsStatusesRatesAndSettingsComeFromTheOtherFile) {
    RoomFixture source(4);
    // Rates of its own for room 2, no rate row for room 4, a NULL in the
    // source's settings and a quote in the business name.
    source.list->db().writeAll({"Update RMoney Set Rest=33000 Where RIndex = 2", "Delete From RMoney Where RIndex = 4",
                                "Update RStatus Set Status=3 Where RIndex = 3",
                                "Update RGlobal Set RName='it''s', RHeight=120, X=7, Sun=NULL",
                                "Update RConfig Set RLeft=NULL Where RIndex = 1"});
    const QString file = source.list->db().name();
    // The copy opens the file by its name, so the source gives up its own connection first.
    source.list->db().close();

    EmptyBoard b;
    const ConfigOutcome r = copyConfigFrom(*b.list, file);
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    EXPECT_EQ(r.rooms, 4);
    ASSERT_EQ(b.list->count(), 4);
    EXPECT_EQ(b.room(4).roomNumber, QStringLiteral("104"));
    // The fixture gives room 4 signal 4, stored as 128 + 4 = 132, and the copy takes the stored
    // code over without adding 128 again.
    EXPECT_EQ(b.room(4).signalCode, 132);
    EXPECT_EQ(b.room(3).statusCode, RoomStatus::Reserved);
    EXPECT_EQ(b.room(2).dayUseWeekdayRate, 33000);
    EXPECT_EQ(b.room(4).dayUseWeekdayRate, 20000);  // defaults where the source had none
    EXPECT_EQ(b.room(4).overnightWeekdayRate, 40000);
    EXPECT_EQ(b.count("RMoney"), 4);
    EXPECT_EQ(b.count("RConfig Where RLeft is null and RIndex = 1"), 1); // NULL stays NULL
    EXPECT_EQ(b.count("RGlobal Where Sun is null"), 1);
    // The doubled quote in the update is SQL for a single one. It survives the copy, so the text
    // has to be carried over as it is, NULLs included, and not cleaned the way typed memos are.
    EXPECT_EQ(b.list->settingsRecord->businessName, QStringLiteral("it's"));
    EXPECT_EQ(b.list->settingsRecord->tileHeightSetting, 120);
    EXPECT_EQ(b.list->settingsRecord->boardColumns, 7);

    // A second copy is refused before it adds anything: the board stays at 4 rooms and does not
    // grow to 8.
    const ConfigOutcome again = copyConfigFrom(*b.list, file);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.message.contains(QStringLiteral("이미 객실이 있습니다")));
    EXPECT_EQ(b.count("RConfig"), 4);
}

TEST(RoomConfigSave, RoomsWithoutASignalAreSavedAndKeptByNumbersOnly) {
    EmptyBoard b;
    QVector<ConfigTile> tiles = typedTiles(3);
    // Both rooms are stored with code 128, the one code the check for repeated signals lets
    // several rooms share.
    tiles[0].signal.clear();
    tiles[2].signal.clear();
    const ConfigOutcome r = saveLayout(*b.list, tiles, LayoutSettings{});
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    EXPECT_EQ(b.room(1).signalCode, 128);
    EXPECT_EQ(b.room(3).signalCode, 128);
    // The form shows code 128 as an empty edit; saving the numbers again keeps it.
    tiles[1].num = QStringLiteral("210");
    const ConfigOutcome again = saveNumbersOnly(*b.list, tiles);
    ASSERT_TRUE(again.ok) << qPrintable(again.message);
    EXPECT_EQ(b.room(2).roomNumber, QStringLiteral("210"));
    EXPECT_EQ(b.scalar("Select Count(*) From RConfig Where Signal = 128"), 2);
}

TEST(RoomConfigCopy, ASourceWithGapsIsRenumberedAndEachRoomKeepsItsRatesCaptionAndStatus) {
    RoomFixture source(4);
    // Order numbers 1, 2, 3, 5 (room 104 was numbered 5 by hand): taken as
    // they are, the board would look for 104 at position 5 of four.
    source.list->db().writeAll({"Update RConfig Set RIndex = 5, Caption = 'VIP', Memo = '창가' Where RIndex = 4",
                                "Update RStatus Set RIndex = 5, Status = 2 Where RIndex = 4",
                                "Update RMoney Set RIndex = 5, Rest = 35000, Sleep = 70000 Where RIndex = 4",
                                "Update RConfig Set Caption = '스파' Where RIndex = 2",
                                "Update RMoney Set Rest = 22000 Where RIndex = 2",
                                "Update RGlobal Set RCount = 5"});
    const QString file = source.list->db().name();
    source.list->db().close();

    EmptyBoard b;
    const ConfigOutcome r = copyConfigFrom(*b.list, file);
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    // The renumbering is reported, not silent: the notice lists the numbers as they were in the
    // source.
    EXPECT_TRUE(r.notice.contains(QStringLiteral("1, 2, 3, 5"))) << qPrintable(r.notice);
    ASSERT_EQ(b.list->count(), 4);
    const struct { int rIndex; const char* num; const char* caption; int rest; RoomStatus status; } rooms[] = {
        {1, "101", "", 20000, RoomStatus::Vacant}, {2, "102", "스파", 22000, RoomStatus::Vacant},
        {3, "103", "", 20000, RoomStatus::Vacant}, {4, "104", "VIP", 35000, RoomStatus::Repair},
    };
    // The rows numbered 5 in RConfig, RStatus and RMoney have to become 4 together. If one table
    // kept the 5, room 104 would lose its caption, status or rates.
    for (const auto& e : rooms) {
        const Room& room = b.room(e.rIndex);
        EXPECT_EQ(room.roomIndex, e.rIndex);
        EXPECT_EQ(room.roomNumber, QString::fromUtf8(e.num)) << e.rIndex;
        EXPECT_EQ(room.tileCaption, QString::fromUtf8(e.caption)) << e.rIndex;
        EXPECT_EQ(room.dayUseWeekdayRate, e.rest) << e.rIndex;
        EXPECT_EQ(room.statusCode, e.status) << e.rIndex;
        // Room 104 keeps 128 + 4 = 132, as the renumbering changes the index and not the signal.
        EXPECT_EQ(room.signalCode, 128 + e.rIndex) << e.rIndex;
    }
    EXPECT_EQ(b.room(4).overnightWeekdayRate, 70000);
    EXPECT_EQ(b.room(4).memoText, QStringLiteral("창가"));
    EXPECT_EQ(b.count("RConfig Where RIndex = 5"), 0);
    EXPECT_EQ(b.count("RMoney"), 4);
    // The source claimed 5 rooms in RCount; the copy stores the number of rooms it really has.
    EXPECT_EQ(b.list->settingsRecord->roomCount, 4);

    // A source numbered 1 … n is copied as it is, without a notice.
    RoomFixture plain(2);
    const QString plainFile = plain.list->db().name();
    plain.list->db().close();
    EmptyBoard c;
    const ConfigOutcome same = copyConfigFrom(*c.list, plainFile);
    ASSERT_TRUE(same.ok) << qPrintable(same.message);
    EXPECT_TRUE(same.notice.isEmpty()) << qPrintable(same.notice);
}

TEST(RoomConfigCopy, AFileTheEngineCannotOpenIsNamedWithItsCause) {
    EmptyBoard b;
    QTemporaryDir dir;
    const QString notADatabase = dir.filePath("old.gdb");
    {
        // The inner block closes the file, and so flushes its 8192 bytes, before the engine tries
        // to read it. The file then exists but is no database, which must be told apart from a
        // missing one.
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const struct { QString file; const char* cause; } cases[] = {
        {dir.filePath("missing.gdb"), "파일이 없습니다"},
        {notADatabase, "파일을 읽지 못했습니다"},
    };
    for (const auto& c : cases) {
        const ConfigOutcome r = copyConfigFrom(*b.list, c.file);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.cause))) << qPrintable(r.message);
        EXPECT_TRUE(r.message.contains(c.file));
    }
    EXPECT_EQ(b.count("RConfig"), 0);
}

TEST(RoomLayout, TheSampleBoardLeavesEveryRoomUncovered) {
    TestSupport::FreshDatabase fresh;
    {
        // The writer's pointer ends with this block, before the list opens the same folder.
        auto db = fresh.open();
        writeDemoBoard(*db);
    }
    RoomList list(QString(), fresh.dir());
    list.loadAll(true);
    const ToolMargins m = toolMarginsOf(*list.settingsRecord);
    // The count is asserted first, since the loop below would pass on an empty board without
    // checking anything.
    ASSERT_EQ(list.count(), 20);
    for (int i = 0; i < list.count(); ++i) EXPECT_GE(list.roomAt(i)->tileLeft, m.left) << i;
}
