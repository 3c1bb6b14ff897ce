// The daily stay report and the stay detail view on a real database, offscreen.
#include "ui/reports/DailyStaysWindow.h"
#include "ui/reports/StayDetailDialog.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include "support/NamedChild.h"
#include "support/AdminTestSupport.h"
#include "support/RoomFixture.h"
#include "support/StayRows.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// Checks the daily stay report and the stay detail dialog against four stays written straight into
// the database. DayFixture inserts them before a report window is built, and its scripted login
// and message recorder answer what the window asks. Marks lead to removeMarked(), which asks for a
// login, then for confirmation, and then hides or deletes; the tests count Enter and Cash rows to
// see which. Detail and preview windows are modal, so their checks are queued with onNextModal
// before the call that opens them.
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }

// Three rooms at 14:00 on July 8th: two finished stays, one in progress, one hidden.
struct DayFixture {
    // The stays begin at 11:00, 12:00, 13:00 and 13:30 in rooms 102, 101, 103 and 103, so time
    // order and room order differ. That is what makes the by-room switch visible.
    DayFixture() : rooms(3, at(8, 14)) {
        Database& db = rooms.list->db();
        first = StayRows::addStay(db, {.rIndex = 2, .inType = 1, .in = at(8, 11), .out = at(8, 12), .clean = at(8, 12, 5),
                                        .finish = at(8, 12, 30), .inMoney = 20000, .addMoney = 4000});
        // The 4,000 is stored twice, as addMoney on the stay and as a Cash row. The removal tests
        // follow that Cash row.
        StayRows::addCharge(db, first, 1, 4000, at(8, 11, 30));
        StayRows::addEvent(db, first, 2, 1, at(8, 11));
        // In-type 4 is a cancelled stay: its 10,000 appears in column 9 and in the cancelled
        // total, not among the room charges.
        second = StayRows::addStay(db, {.rIndex = 1, .inType = 4, .in = at(8, 12), .finish = at(8, 12, 10), .inMoney = 10000});
        // Without a finish time the stay is still in progress, so it is listed but cannot be
        // marked.
        open = StayRows::addStay(db, {.rIndex = 3, .inType = 2, .in = at(8, 13), .inMoney = 40000, .cashType = 3});
        hidden = StayRows::addStay(db, {.rIndex = 3, .inType = 1, .in = at(8, 13, 30), .finish = at(8, 13, 50), .hidden = true});
        // At this level hidden stays are left out of the list. A later login as installer or owner
        // changes that.
        rooms.list->session().operatorLevel = OperatorLevel::None;
    }
    // The window is given the fixture's room list and login, so the fixture has to outlive it. The
    // tests declare the fixture first for that reason.
    std::unique_ptr<DailyStaysWindow> form() { return std::make_unique<DailyStaysWindow>(nullptr, *rooms.list, login); }
    int count(const QString& sql) { return StayRows::count(rooms.list->db(), sql); }
    // Declared first, so the database is there before the other members and goes away last.
    RoomFixture rooms;
    ScriptedLogin login;
    int first = 0, second = 0, open = 0, hidden = 0;
};

QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// Runs `check` on the next modal window, then closes it.
void onNextModal(std::function<void(QWidget*)> check) {
    // The zero timer fires once an event loop runs, which is normally the loop of the modal window
    // itself. Call this before opening the window; afterwards the opening call would block.
    QTimer::singleShot(0, [check = std::move(check)] {
        QWidget* w = QApplication::activeModalWidget();
        // The check gets null when no modal window is up, so it must handle that itself.
        check(w);
        // Closing the window ends its modal loop and lets the test continue.
        if (w) w->close();
    });
}
}

TEST(DayEnter, ShowsTheDayWithTotalsRangeAndPerTypeLines) {
    DayFixture f;
    auto form = f.form();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("일일 입실내역"));
    ASSERT_EQ(named<QTableWidget>(*form, "stayTable")->rowCount(), 4); // three stays in the books and the totals
    EXPECT_EQ(cell(named<QTableWidget>(*form, "stayTable"), 0, 1), QStringLiteral("102"));
    EXPECT_EQ(cell(named<QTableWidget>(*form, "stayTable"), 1, 9), QStringLiteral("10,000"));
    EXPECT_EQ(cell(named<QTableWidget>(*form, "stayTable"), 3, 0), QStringLiteral("합계"));
    // 20,000 from room 102 plus 40,000 from room 103. The cancelled 10,000 is not part of it.
    EXPECT_EQ(cell(named<QTableWidget>(*form, "stayTable"), 3, 7), QStringLiteral("60,000"));
    // The report's day runs from 10:00 to 10:00, so 14:00 on the 8th falls in the day that began
    // that morning.
    EXPECT_EQ(named<QLabel>(*form, "dayRangeLabel")->text(), QStringLiteral("07-08 10:00 ~ 07-09 10:00"));
    // The hidden stay has the same in-type 1 but is not counted.
    EXPECT_EQ(named<QLabel>(*form, "dayUseCount")->text(), QStringLiteral("1"));
    EXPECT_EQ(named<QLabel>(*form, "overnightSum")->text(), QStringLiteral("₩40,000"));
    // A type without stays shows an empty count and a bare currency sign, not zeros.
    EXPECT_EQ(named<QLabel>(*form, "longStayCount")->text(), QString());
    EXPECT_EQ(named<QLabel>(*form, "longStaySum")->text(), QStringLiteral("₩"));
    EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->item(0, 2)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->item(1, 2)->foreground().color(), QColor(Qt::black));
}

TEST(DayEnter, OnlyFinishedStaysCanBeMarkedAndAnyRefillClearsTheMarks) {
    DayFixture f;
    auto form = f.form();
    // Every row is clicked, but only the two finished stays may take the mark.
    for (int row : {0, 1, 2, 3}) form->markClicked(row);
    EXPECT_TRUE(form->isMarked(0));
    EXPECT_TRUE(form->isMarked(1));
    EXPECT_FALSE(form->isMarked(2)); // in progress
    EXPECT_FALSE(form->isMarked(3)); // totals
    EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->item(0, 3)->background().color(), QColor(0, 0, 0x80));
    form->markClicked(1);
    EXPECT_FALSE(form->isMarked(1));
    // Sorting by room refills the table and puts room 101 in row 0. Marks kept by row would now
    // point at other stays, so all of them must be gone.
    named<QCheckBox>(*form, "byRoomCheck")->click();
    EXPECT_EQ(cell(named<QTableWidget>(*form, "stayTable"), 0, 1), QStringLiteral("101")); // by room now
    for (int row = 0; row < named<QTableWidget>(*form, "stayTable")->rowCount(); ++row) EXPECT_FALSE(form->isMarked(row)) << row;
}

// Real mouse input through the window system: a click marks, a double-click
// (which reaches the grid as one press and one double-click) opens the
// detail and leaves the mark as it was, marked or not.
TEST(DayEnter, ADoubleClickOpensTheDetailAndNeverChangesTheMark) {
    DayFixture f;
    auto form = f.form();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QWindow* window = form->windowHandle();
    // The events are sent to the top-level window, so the cell's centre is mapped from viewport to
    // window coordinates. Column 3 is an ordinary cell of the row.
    auto at = [&](int row) {
        const QRect cell = named<QTableWidget>(*form, "stayTable")->visualRect(named<QTableWidget>(*form, "stayTable")->model()->index(row, 3));
        return named<QTableWidget>(*form, "stayTable")->viewport()->mapTo(form.get(), cell.center());
    };
    int detailsOpened = 0;
    auto doubleClick = [&](int row) {
        // Counts only a StayDetailDialog; another window, or none, leaves the number unchanged and
        // fails the expectation that follows.
        onNextModal([&](QWidget* w) { detailsOpened += qobject_cast<StayDetailDialog*>(w) ? 1 : 0; });
        QTest::mouseDClick(window, Qt::LeftButton, {}, at(row));
        // Lets events still pending run, so the queued check has fired before the count is read.
        QTest::qWait(0);
    };

    QTest::mouseClick(window, Qt::LeftButton, {}, at(0));
    ASSERT_TRUE(form->isMarked(0));
    // The tick is put in front of the row number, which stays readable.
    EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->item(0, 0)->text(), QStringLiteral("✔ 1"));
    EXPECT_EQ(named<QLabel>(*form, "markedLabel")->text(), QStringLiteral("표시 1건"));
    doubleClick(0); // a marked stay looked at
    EXPECT_EQ(detailsOpened, 1);
    EXPECT_TRUE(form->isMarked(0));
    doubleClick(1); // an unmarked one
    EXPECT_EQ(detailsOpened, 2);
    EXPECT_FALSE(form->isMarked(1));
    EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->markedCount(), 1);
    // A marked row reads white on navy, whatever its type.
    EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->item(0, 2)->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->item(0, 2)->background().color(), QColor(0, 0, 0x80));

    // So the delete asks about the one stay really marked, and removes only it.
    f.login.loginAs = OperatorLevel::Installer;
    // The login is granted but the question is declined, which must keep both the stay and its
    // mark.
    f.rooms.messages.answer = false;
    form->removeMarked();
    EXPECT_EQ(f.rooms.messages.confirms, QStringList{stayRemovalQuestion(StayRemoval::Delete, 1)});
    // The count of 4 includes the hidden stay, which the table does not show at first.
    EXPECT_EQ(f.count("Select Count(*) From Enter"), 4) << "cancelled: nothing deleted";
    EXPECT_TRUE(form->isMarked(0)) << "cancelled: the mark stays";
    f.rooms.messages.answer = true;
    form->removeMarked();
    EXPECT_EQ(f.count("Select Count(*) From Enter"), 3);
    EXPECT_EQ(f.count("Select Count(*) From Enter Where Seq = " + QString::number(f.second)), 1);
}

TEST(DayEnter, MarkedStaysAreHiddenByOperatorOneDeletedByThreeAndKeptOtherwise) {
    using enum OperatorLevel;
    // The fixture starts with four Enter rows, one of them hidden. The manager hides the marked
    // stay (4 rows, 2 hidden), the installer and the owner delete it (3 rows, 1 hidden), and the
    // other two levels change nothing.
    const struct { OperatorLevel loginAs; int enterLeft; int hiddenAfter; bool marksStay; } cases[] = {
        {Manager, 4, 2, false}, {Installer, 3, 1, false}, {Owner, 3, 1, false}, {Counter, 4, 1, true}, {None, 4, 1, true}};
    for (const auto& c : cases) {
        DayFixture f;
        // Starts as true, so the case without a login passes only if the callback really reports
        // false.
        bool toggleShows = true;
        setLoginStateView([&](bool in) { toggleShows = in; });
        auto form = f.form();
        form->markClicked(0);
        f.login.loginAs = c.loginAs;
        form->removeMarked();
        // The callback refers to a local variable of this loop round, so it is taken out before
        // that variable goes away.
        setLoginStateView({});
        EXPECT_EQ(f.login.asked, QList<int>{0}) << storedCode(c.loginAs);
        EXPECT_EQ(toggleShows, c.loginAs != None) << storedCode(c.loginAs);
        EXPECT_EQ(f.count("Select Count(*) From Enter"), c.enterLeft) << storedCode(c.loginAs);
        EXPECT_EQ(f.count("Select Count(*) From Enter Where Net = 1"), c.hiddenAfter) << storedCode(c.loginAs);
        const QString cashOf = "Select Count(*) From Cash Where ESeq = " + QString::number(f.first);
        // Hiding keeps the Cash row but sets its Net to 1 as well. Deleting removes it, and a
        // refused login leaves it alone.
        EXPECT_EQ(f.count(cashOf + (c.loginAs == Manager ? " and Net = 1" : "")), c.loginAs == Installer || c.loginAs == Owner ? 0 : 1);
        EXPECT_EQ(form->isMarked(0), c.marksStay) << storedCode(c.loginAs);
        EXPECT_EQ(f.rooms.messages.confirms.size(), c.marksStay ? 0 : 1) << "asked once, after a permitted login";
        // After the manager's removal: the cancelled stay, the open one and the totals, 3 rows.
        // After a deletion: the same plus the hidden stay, now visible, 4 rows.
        if (!c.marksStay) EXPECT_EQ(named<QTableWidget>(*form, "stayTable")->rowCount(), c.loginAs == Manager ? 3 : 4) << storedCode(c.loginAs); // the installer and the owner see hidden
    }
}

TEST(DayEnter, AFailedRemovalSaysSoChangesNothingAndKeepsTheMarks) {
    DayFixture f;
    Database& db = f.rooms.list->db();
    db.write(QStringLiteral("Create Exception Room_Locked 'room events are locked'"));
    // The marked stay has one event row in Room, so deleting the stay runs into this trigger. The
    // Enter and Cash counts below show that nothing was left half removed.
    db.write(QStringLiteral("Create Trigger Room_NoDelete For Room Before Delete As Begin Exception Room_Locked; End"));
    auto form = f.form();
    form->markClicked(0);
    f.login.loginAs = OperatorLevel::Installer;
    form->removeMarked();
    EXPECT_EQ(f.rooms.messages.infos, QStringList{stayRemovalFailedText()});
    EXPECT_EQ(f.count("Select Count(*) From Enter"), 4);
    EXPECT_EQ(f.count("Select Count(*) From Cash"), 1);
    EXPECT_TRUE(form->isMarked(0));
}

TEST(DayEnter, PrintoutShowsTitleDateHeadsRowsAndTotalsInKorean) {
    DayFixture f;
    auto form = f.form();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("day.pdf"));
    ASSERT_TRUE(ReportPrinter(form->printPage()).writePdf(path));
    QStringList lines;
    // Spacing in text extracted from a PDF depends on the layout, so blank lines and all white
    // space are dropped and only the characters are compared.
    for (const QString& l : TestSupport::pdfText(path).split(u'\n'))
        if (!l.trimmed().isEmpty()) lines << QString(l).remove(QRegularExpression(QStringLiteral("\\s+")));
    // Title with date, column heads, three stays and the totals make six lines.
    ASSERT_EQ(lines.size(), 6) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("일일입실내역2024-07-08"));
    EXPECT_EQ(lines[1], QStringLiteral("순번객실번호입실형식입실시간퇴실시간청소시간완료시간객실요금추가요금취소요금입금형식"));
    EXPECT_EQ(lines[2], QStringLiteral("1102대실07-0811:0007-0812:0007-0812:0507-0812:3020,0004,000선불"));
    EXPECT_EQ(lines[5], QStringLiteral("합계60,0004,00010,000"));

    // The print button opens the preview of the same pages, maximised.
    onNextModal([](QWidget* w) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(w);
        // A failed assertion leaves only this lambda. onNextModal still closes the window, so the
        // test does not hang.
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(preview->findChild<QPrintPreviewWidget*>()->pageCount(), 1);
    });
    form->printReport();
}

TEST(DayEnter, DoubleClickOpensTheStayDetailAndAGoneStayIsTold) {
    DayFixture f;
    auto form = f.form();
    QString shownRoom;
    // Starts at -1, a value no table can report, so a detail that never opened is noticed.
    int events = -1;
    onNextModal([&](QWidget* w) {
        auto* view = qobject_cast<StayDetailDialog*>(w);
        ASSERT_NE(view, nullptr);
        shownRoom = view->roomNumberLabel->text();
        events = view->signalTable->rowCount();
    });
    // Returns only after the detail has been closed, so the captured values can be checked right
    // away.
    form->openStay(0);
    EXPECT_EQ(shownRoom, QStringLiteral("102"));
    EXPECT_EQ(events, 1);
    form->openStay(3); // totals: nothing
    EXPECT_TRUE(f.rooms.messages.infos.isEmpty());
    // Deletes the row behind the window's back. The table still lists the stay, and opening it
    // must give a message instead of a dialog.
    f.rooms.list->db().write(QStringLiteral("Delete From Enter Where Seq = ") + QString::number(f.first));
    form->openStay(0);
    EXPECT_EQ(f.rooms.messages.infos, QStringList{QStringLiteral("입실정보가 시간경과로 인해 삭제 되었습니다")});
}

TEST(InTypeInfo, ShowsTheStayItsChargesAndColouredEvents) {
    DayFixture f;
    Database& db = f.rooms.list->db();
    // Added out of time order: the 12:30 event goes in before the 11:20 one, and the dialog has to
    // sort them behind the fixture's event at 11:00.
    StayRows::addEvent(db, f.first, 2, 31, at(8, 12, 30));
    StayRows::addEvent(db, f.first, 2, 24, at(8, 11, 20));
    auto view = StayDetailDialog::createFor(nullptr, *f.rooms.list, f.first);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("입실정보"));
    EXPECT_EQ(view->prepaidLabel->text(), QStringLiteral("20,000"));
    // Button ids count from 0 while in-types count from 1, so in-type 1 checks button 0.
    EXPECT_EQ(view->inTypeGroup->checkedId(), 0);
    EXPECT_EQ(view->timesTable->item(0, 3)->text(), QStringLiteral("07-08 12:30"));
    EXPECT_EQ(view->chargeTable->rowCount(), 1);
    ASSERT_EQ(view->signalTable->rowCount(), 3);
    EXPECT_EQ(view->signalTable->item(1, 1)->text(), QStringLiteral("문열림"));
    // The time until the next event: from 11:20 to 12:30 is 01:10:00.
    EXPECT_EQ(view->signalTable->item(1, 3)->text(), QStringLiteral("01:10:00"));
    EXPECT_EQ(view->signalTable->item(0, 1)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(view->signalTable->item(1, 1)->foreground().color(), QColor(0x80, 0, 0x80));
    EXPECT_EQ(view->signalTable->item(2, 1)->foreground().color(), QColor(0, 0x80, 0));
    // A closing code picks no in-type choice.
    auto cancelled = StayDetailDialog::createFor(nullptr, *f.rooms.list, f.second);
    EXPECT_EQ(cancelled->inTypeGroup->checkedId(), -1);
    // No stay has this number, so createFor returns null. Callers must test the pointer before
    // showing the dialog.
    EXPECT_FALSE(StayDetailDialog::createFor(nullptr, *f.rooms.list, 99999));
}
