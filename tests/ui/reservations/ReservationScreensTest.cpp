// The booking dialog and the month calendar, offscreen, on a real database.
#include "ui/reservations/ReservationCalendarWindow.h"
#include "ui/reservations/ReservationDialog.h"
#include "core/reservations/Bookings.h"
#include "core/people/Customers.h"
#include "support/LookupTexts.h"
#include "support/RoomFixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {
// Three rooms on Wednesday 2024-07-10, with 홍길동 (Seq 9, above the placeholders) registered.
struct ScreenFixture : RoomFixture {
    ScreenFixture() : RoomFixture(3) {
        list->db().write(QStringLiteral("Insert Into Member(Seq, Name, Tel, Net) Values(9, '홍길동', '010-1111-2222', 0)"));
        // The row above was written with a fixed Seq, so the generator is moved up to it.
        // Otherwise a customer saved by the dialog could be given a number already in use.
        list->db().write(QStringLiteral("Set Generator Gen_Member To 9"));
        // The insert went straight to the database, so the pick list has to be read again before a
        // dialog can offer the new name.
        list->lookups().customers = Customers::pickList(list->db());
        // desk is declared further down but is already constructed when the constructor body runs.
        list->setObserver(&desk);
    }
    // Writes the row directly, past the dialog's checks, and leaves the room's status alone. Both
    // dates are nights of the booking, so equal dates mean one night. The fixed 20:30, 120000,
    // 10000 and 창가 are what the existing-booking test expects to read back. Call it before
    // building a window or dialog that should show the booking.
    void book(int rIndex, const char* first, const char* last, int member = 9) {
        list->db().write(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, STime, EDate, Cost, ConCost, Etc) "
                                        "Values(%1, %2, '%3', '20:30', '%4', 120000, 10000, '창가')")
                             .arg(rIndex)
                             .arg(member)
                             .arg(QString::fromLatin1(first), QString::fromLatin1(last)));
    }
    // What the board is asked for, and a dialog filled in and saved the way
    // the operator would (or left unanswered).
    struct Desk : RecordingObserver {
        QStringList asked; // "yyyy-MM-dd/mode"
        std::function<void(ReservationDialog&)> fill;
        // The request is logged before anything else, so asked also holds requests left
        // unanswered. The dialog is never executed modally: fill works on it directly, and the
        // result it leaves decides the return value. Without fill, arrival keeps the caller's
        // value.
        bool reserveDialog(Room& room, DateTime date, int mode, DateTime& arrival) override {
            asked << date.date().toString(Qt::ISODate) + u'/' + QString::number(mode);
            if (!fill) return false;
            ReservationDialog dlg(nullptr, room, date, mode);
            fill(dlg);
            arrival = dlg.arrival();
            return dlg.result() == QDialog::Accepted;
        }
    } desk;
};

// Picks 홍길동 from the list as the operator would.
void choose(ReservationDialog& dlg) {
    const int index = dlg.customerCombo->findText(QStringLiteral("홍길동"));
    // A failed ASSERT here returns from choose() only; the calling test carries on without a
    // customer picked.
    ASSERT_GE(index, 0);
    dlg.customerCombo->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated, which Qt reserves for a choice made by the user.
    // It is sent by hand so that the dialog reacts as to a real pick.
    emit dlg.customerCombo->activated(index);
}
}

// The last constructor argument is the mode. Mode 1 lets the operator change the day, mode 2 fixes
// it to the day passed in, and mode 3, used in a later test, loads an existing booking.
TEST(ReserveDialog, NewBookingDefaultsAndCostForSeveralNights) {
    ScreenFixture f;
    ReservationDialog fromMenu(nullptr, f.room(1), Clock::now(), 1);
    EXPECT_EQ(fromMenu.windowTitle(), QStringLiteral("객실 예약"));
    EXPECT_EQ(fromMenu.roomNumberLabel->text(), QStringLiteral("101"));
    EXPECT_EQ(fromMenu.dayEdit->date(), QDate(2024, 7, 10));
    EXPECT_TRUE(fromMenu.dayEdit->isEnabled());
    EXPECT_EQ(fromMenu.timePicker->time(), QTime(18, 0));
    EXPECT_EQ(fromMenu.timePicker->displayFormat(), QStringLiteral("H:mm"));
    EXPECT_EQ(fromMenu.amountSpin->value(), 40000);
    EXPECT_EQ(fromMenu.customerCombo->currentIndex(), -1);
    // An editable combo box has a completer by default. Without one, a typed name stays as typed
    // and is not completed to a registered customer.
    EXPECT_EQ(fromMenu.customerCombo->completer(), nullptr);
    fromMenu.nightsSpin->setValue(3);
    // The charge follows the number of nights: 3 * 40000 = 120000.
    EXPECT_EQ(fromMenu.amountSpin->value(), 120000);
    EXPECT_EQ(fromMenu.nightsSpin->maximum(), 365);
    EXPECT_EQ(fromMenu.depositSpin->singleStep(), 1000);

    ReservationDialog forDay(nullptr, f.room(2), DateTime::fromDate(2024, 7, 20), 2);
    EXPECT_EQ(forDay.dayEdit->date(), QDate(2024, 7, 20));
    EXPECT_FALSE(forDay.dayEdit->isEnabled());
}

TEST(ReserveDialog, SavingRefusesWithTheMessageAndKeepsTheInput) {
    ScreenFixture f;
    // Three nights from today, the 10th, take in the 10th, 11th and 12th, so the third case
    // collides on its last night.
    f.book(1, "2024-07-12", "2024-07-12");
    // A case either picks the registered customer or only types text. Typing the registered name
    // without picking it counts as entering a new customer, so it is refused as a duplicate.
    const struct { const char* name; const char* typed; bool chosen; int nights; const char* says; } cases[] = {
        {"empty customer", "", false, 1, "고객정보를 입력해야 예약할 수 있습니다."},
        {"existing name typed", "홍길동", false, 1, "이미등록된 고객이름 입니다."},
        {"nights over another booking", "", true, 3, "다른고객의 예약일과 중복됩니다."},
    };
    for (const auto& c : cases) {
        // The fixture is shared by the cases, so old messages are cleared for the count of exactly
        // one below to hold.
        f.messages.infos.clear();
        ReservationDialog dlg(nullptr, f.room(1), Clock::now(), 1);
        if (c.chosen) choose(dlg);
        else dlg.customerCombo->setEditText(QString::fromUtf8(c.typed));
        dlg.nightsSpin->setValue(c.nights);
        dlg.memoEdit->setText(QStringLiteral("메모"));
        dlg.saveButton->click();
        ASSERT_EQ(f.messages.infos.size(), 1) << c.name;
        EXPECT_TRUE(f.messages.infos[0].startsWith(QString::fromUtf8(c.says))) << c.name;
        EXPECT_NE(dlg.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(dlg.memoEdit->text(), QStringLiteral("메모")) << c.name;
    }
    // Only the booking made at the top and the nine original customers are left, so no refused
    // save wrote a row.
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
    EXPECT_EQ(f.count(QStringLiteral("Member")), 9);
}

TEST(ReserveDialog, ChosenOrTypedCustomerIsBooked) {
    ScreenFixture f;
    {
        ReservationDialog dlg(nullptr, f.room(1), Clock::now(), 1);
        choose(dlg);
        EXPECT_EQ(dlg.phoneEdit->text(), QStringLiteral("010-1111-2222"));
        dlg.saveButton->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Member From KReserve Where RIndex = 1")), 9);
    }
    {
        // Picking an entry and then typing over it makes a new customer.
        ReservationDialog dlg(nullptr, f.room(2), Clock::now(), 1);
        choose(dlg);
        dlg.customerCombo->lineEdit()->clear();
        // Keep this name Latin: keyClicks() passes each character through Latin-1, which has no
        // Hangul.
        QTest::keyClicks(dlg.customerCombo->lineEdit(), QStringLiteral("Kim"));
        dlg.phoneEdit->setText(QStringLiteral("010-5555-6666"));
        dlg.saveButton->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << qPrintable(f.messages.infos.join(u'\n'));
        const int member = f.scalar(QStringLiteral("Select Member From KReserve Where RIndex = 2"));
        EXPECT_GT(member, 8);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Member Where Name = 'Kim' and Tel = '010-5555-6666'")), 1);
        // The same number must appear in the booking, the customer table and the pick list, so the
        // next dialog can offer the new customer without a restart.
        EXPECT_TRUE(seqNames(f.list->lookups().customers).contains(QString::number(member) + QStringLiteral("=Kim")));
    }
}

TEST(ReserveDialog, ExistingBookingFromItsSecondNight) {
    ScreenFixture f;
    f.book(2, "2024-07-09", "2024-07-11");
    ReservationDialog dlg(nullptr, f.room(2), Clock::now(), 3);
    ASSERT_TRUE(dlg.ready());
    // The booking covers the 9th to the 11th and today is the 10th, so the 10th and 11th are
    // counted.
    EXPECT_EQ(dlg.nightsSpin->value(), 2) << "the nights still ahead";
    EXPECT_EQ(dlg.timePicker->time(), QTime(20, 30));
    EXPECT_EQ(dlg.customerCombo->currentText(), QStringLiteral("홍길동"));
    EXPECT_EQ(dlg.phoneEdit->text(), QStringLiteral("010-1111-2222"));
    EXPECT_EQ(dlg.memoEdit->text(), QStringLiteral("창가"));
    // Two nights at 40000 would come to 80000, so setting the nights while loading must not
    // overwrite the stored 120000.
    EXPECT_EQ(dlg.amountSpin->value(), 120000) << "the stored charge, not a new one";
    EXPECT_EQ(dlg.depositSpin->value(), 10000);
    // Who, when and how long are locked for an existing booking; the amount and the memo are
    // edited below.
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.dayEdit, dlg.timePicker, dlg.nightsSpin, dlg.customerCombo, dlg.phoneEdit})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(dlg.amountSpin->isEnabled());
    dlg.amountSpin->setValue(100000);
    dlg.memoEdit->setText(QStringLiteral("현금 결제"));
    dlg.saveButton->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Looked up by the first night, already past, to show that saving with two nights displayed
    // did not shorten the booking: it still starts by the 9th and ends on the 11th.
    const std::optional<Reservations::Booking> b = Reservations::covering(f.list->db(), 2, QDate(2024, 7, 9));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->cost, 100000);
    EXPECT_EQ(b->memo, QStringLiteral("현금 결제"));
    EXPECT_EQ(b->member, 9);
    EXPECT_EQ(b->last, QDate(2024, 7, 11));

    // Nothing booked that day: the dialog says so and does not open.
    ReservationDialog none(nullptr, f.room(3), Clock::now(), 3);
    EXPECT_FALSE(none.ready());
    EXPECT_TRUE(f.messages.infos.last().contains(QStringLiteral("예약 정보가 없습니다")));
}

TEST(ReservationCalendar, ShowsTheMonthWithNamesColoursAndWidths) {
    ScreenFixture f;
    // The booking crosses the month's edge, so July shows days 1 and 2, and June, checked at the
    // end, shows day 28.
    f.book(2, "2024-06-28", "2024-07-02");
    f.book(3, "2024-07-31", "2024-08-01", 99); // a customer deleted since
    ReservationCalendarWindow form(nullptr, *f.list);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("예약등록/조회"));
    EXPECT_EQ(form.yearSpin->value(), 2024);
    EXPECT_EQ(form.monthSpin->value(), 7);
    EXPECT_EQ(form.yearSpin->minimum(), 2000);
    EXPECT_GE(form.yearSpin->maximum(), 2034);
    // Two header rows, then one per room, so room 102 is row 3. Column 0 holds the labels and a
    // day's column is its number, giving 32 columns for July and 31 for June.
    ASSERT_EQ(form.calendarTable->rowCount(), 5);
    ASSERT_EQ(form.calendarTable->columnCount(), 32);
    // Reads the item without a null check, so it suits only cells that have one; free days do,
    // with empty text.
    auto text = [&](int r, int c) { return form.calendarTable->item(r, c)->text(); };
    EXPECT_EQ(text(0, 0), QStringLiteral("날짜"));
    EXPECT_EQ(text(1, 0), QStringLiteral("객실"));
    EXPECT_EQ(text(0, 31), QStringLiteral("31"));
    EXPECT_EQ(text(1, 7), QStringLiteral("일"));
    EXPECT_EQ(text(3, 0), QStringLiteral("102"));
    EXPECT_EQ(text(3, 1), QStringLiteral("홍길동"));
    EXPECT_EQ(text(3, 2), QStringLiteral("홍길동"));
    EXPECT_EQ(text(3, 3), QString());
    // The cell's text cannot show that this night is taken, because customer 99 has no name to
    // display. bookedCell() still finds the booking.
    EXPECT_NE(form.bookedCell(4, 31), nullptr);
    EXPECT_EQ(text(4, 31), QString());
    EXPECT_EQ(form.bookedCell(0, 1), nullptr);
    EXPECT_EQ(form.bookedCell(3, 0), nullptr);
    EXPECT_TRUE(form.calendarTable->item(3, 1)->toolTip().contains(QStringLiteral("홍길동")));
    EXPECT_TRUE(form.calendarTable->item(3, 3)->toolTip().isEmpty());
    EXPECT_EQ(form.calendarTable->item(2, 10)->background().color(), QColor(231, 231, 239)) << "today";
    EXPECT_EQ(form.calendarTable->item(2, 7)->background().color(), form.palette().toolTipBase().color()) << "Sunday";
    EXPECT_EQ(form.calendarTable->item(2, 8)->background().color(), QColor(Qt::white));

    form.monthSpin->setValue(6);
    EXPECT_EQ(form.calendarTable->columnCount(), 31);
    EXPECT_EQ(text(3, 28), QStringLiteral("홍길동"));
    EXPECT_EQ(form.calendarTable->item(2, 10)->background().color(), QColor(Qt::white)) << "not this month's today";
}

TEST(ReservationCalendar, DoubleClickBooksOrOpensAndHeadersDoNothing) {
    ScreenFixture f;
    f.book(2, "2024-07-12", "2024-07-12");
    ReservationCalendarWindow form(nullptr, *f.list);
    form.bookOrOpen(0, 5);  // day number
    form.bookOrOpen(1, 5);  // weekday
    form.bookOrOpen(3, 0);  // room number
    EXPECT_TRUE(f.desk.asked.isEmpty());
    // No fill is set yet, so the desk only logs: a booked cell asks for mode 3 and a free one for
    // mode 2, each with the column's day.
    form.bookOrOpen(3, 12); // booked
    form.bookOrOpen(2, 15); // free
    EXPECT_EQ(f.desk.asked, (QStringList{QStringLiteral("2024-07-12/3"), QStringLiteral("2024-07-15/2")}));

    // Booked today from the calendar: the cell shows the name and the room is reserved.
    f.desk.fill = [](ReservationDialog& dlg) {
        choose(dlg);
        dlg.saveEntry();
    };
    form.bookOrOpen(4, 10);
    EXPECT_EQ(form.calendarTable->item(4, 10)->text(), QStringLiteral("홍길동"));
    EXPECT_EQ(f.room(3).statusCode, RoomStatus::Reserved);
    EXPECT_EQ(f.room(3).actionCode, RoomAction::Reserved);
    // 18:00 is the dialog's default time, which fill left unchanged.
    EXPECT_EQ(f.room(3).statusTime, DateTime::fromDate(2024, 7, 10, 18, 0));
}

TEST(ReservationCalendar, CancelTakesTheSelectedBookingAndReleasesTodaysRoom) {
    ScreenFixture f;
    f.book(1, "2024-07-10", "2024-07-10");
    f.book(2, "2024-07-10", "2024-07-12");
    // book() writes only the table, so the room is set to reserved by hand to match its booking
    // for today.
    f.room(1).statusCode = RoomStatus::Reserved;
    ReservationCalendarWindow form(nullptr, *f.list);
    // The day after a one-night booking is free, so there is nothing to cancel and the button is
    // off.
    form.calendarTable->setCurrentCell(2, 11);
    EXPECT_FALSE(form.cancelButton->isEnabled());
    form.calendarTable->setCurrentCell(2, 10);
    EXPECT_TRUE(form.cancelButton->isEnabled());
    form.cancelButton->click();
    // A single night is cancelled without a question.
    EXPECT_TRUE(f.messages.confirms.isEmpty());
    EXPECT_EQ(f.room(1).statusCode, RoomStatus::Vacant);
    EXPECT_EQ(f.room(1).actionCode, RoomAction::ReservationCancelled);
    EXPECT_EQ(form.bookedCell(2, 10), nullptr);

    // Three nights: asked first; "no" keeps every night.
    form.calendarTable->setCurrentCell(3, 11);
    f.messages.answer = false;
    form.cancelButton->click();
    EXPECT_EQ(f.messages.confirms.size(), 1);
    EXPECT_NE(form.bookedCell(3, 12), nullptr);
    f.messages.answer = true;
    // The refusal left the selection in place, so the button works again without another click on
    // the cell.
    form.cancelButton->click();
    for (int d = 10; d <= 12; ++d) EXPECT_EQ(form.bookedCell(3, d), nullptr) << d;
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);
}

TEST(ReservationCalendar, PrintsThirtyTwoColumnsWithTheNames) {
    ScreenFixture f;
    f.book(3, "2024-07-31", "2024-07-31");
    ReservationCalendarWindow form(nullptr, *f.list);
    ReportPage printed;
    // Replacing print catches the finished page in a local variable, so no printer or preview is
    // involved.
    form.print = [&](const ReportPage& page) { printed = page; };
    form.printButton->click();
    EXPECT_EQ(printed.title, QStringLiteral("예약등록/조회"));
    EXPECT_EQ(printed.dateText, QStringLiteral("2024년 7월"));
    EXPECT_EQ(printed.columns.size(), 32);
    // One row fewer than on screen, so room 103 is row 3 here and row 4 in the calendar. The last
    // entry of its row is the 31st.
    ASSERT_EQ(printed.rows.size(), 4);
    EXPECT_EQ(printed.rows[3].last(), QStringLiteral("홍길동"));
}

TEST(ReservationCalendar, TheMonthFitsTheWindowInEqualDayColumns) {
    ScreenFixture f;
    // A long name on one night would once widen its column.
    f.list->db().write(QStringLiteral("Update Member Set Name = '김수한무거북이와두루미삼천갑자' Where Name = '홍길동'"));
    f.book(2, "2024-07-14", "2024-07-15");
    ReservationCalendarWindow form(nullptr, *f.list);
    form.show();
    for (const QSize size : {QSize(1366, 732), QSize(1920, 1044), QSize(1024, 700)}) {
        SCOPED_TRACE(size.width());
        form.resize(size);
        // The resize has to be processed before the widths are read, or they would still belong to
        // the previous size.
        QCoreApplication::processEvents();
        QTableWidget* g = form.calendarTable;
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << "the whole month is in sight";
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        int total = 0, narrowest = 1 << 20, widest = 0;
        // Starts at 1 because the room number column may have its own width; the total below
        // includes it.
        for (int d = 1; d < g->columnCount(); ++d) {
            narrowest = std::min(narrowest, g->columnWidth(d));
            widest = std::max(widest, g->columnWidth(d));
        }
        for (int c = 0; c < g->columnCount(); ++c) total += g->columnWidth(c);
        EXPECT_LE(widest - narrowest, 1) << "equal day columns";
        EXPECT_LE(total, g->viewport()->width());
        // Whole-pixel columns cannot always fill the viewport exactly, so up to one pixel per
        // column, 32 for July, may stay unused.
        EXPECT_GE(total, g->viewport()->width() - g->columnCount());
        // The column keeps its width however long the name is, so the tooltip has to carry it in
        // full.
        EXPECT_EQ(g->item(3, 14)->toolTip(), QStringLiteral("102호 14일: 김수한무거북이와두루미삼천갑자"));
    }
}
