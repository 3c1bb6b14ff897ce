// The month calendar of bookings and its printout, from a real database file.
#include "core/catalog/NamedReports.h"
#include "core/reservations/ReservationMonth.h"
#include "core/reservations/ReservationPage.h"
#include "support/TestSupport.h"
#include <QLocale>
#include <gtest/gtest.h>

using namespace Reservations;

namespace {
// A position in this list is zero-based while RIndex starts at 1: position 0 is RIndex 1, room
// 101.
const QStringList Rooms{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};

struct MonthDatabase {
    MonthDatabase() {
        // An update changes nothing when the row is missing, so these two rely on members 1 and 2
        // being present in a fresh database.
        db->write(QStringLiteral("Update Member Set Name = '홍길동' Where Seq = 1"));
        db->write(QStringLiteral("Update Member Set Name = '김영희' Where Seq = 2"));
    }
    // Writes straight to KReserve, past the checks of book(), so a test can store a booking for an
    // unknown customer or room. Both dates are nights of the stay: equal dates mean one night.
    void book(int rIndex, int member, const char* first, const char* last) {
        db->write(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, EDate) Values(%1, %2, '%3', '%4')")
                      .arg(rIndex)
                      .arg(member)
                      .arg(QString::fromLatin1(first), QString::fromLatin1(last)));
    }
    // Booked days of a room in a month, as "name@day" texts.
    QStringList booked(int year, int month, int position) {
        // Built anew on each call, so a booking added in between is seen. Positions count from 0,
        // days from 1.
        const MonthGrid g = buildMonth(*db, Rooms, year, month);
        QStringList out;
        for (int d = 1; d <= g.days(); ++d)
            if (const MonthCell* c = g.cell(position, d); c && c->booked()) out << c->name + u'@' + QString::number(d);
        return out;
    }
    // Must stay above db: members are initialised in order and db is opened through fresh. In
    // reverse order at the end, the connection closes before fresh goes.
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db = fresh.open();
};

// Builds the expected list in the form booked() returns, both ends included: days(hong, 1, 2)
// gives the name with @1 and with @2.
QStringList days(const QString& name, int from, int to) {
    QStringList out;
    for (int d = from; d <= to; ++d) out << name + u'@' + QString::number(d);
    return out;
}
}

TEST(ReservationMonth, BookingsAreClippedToTheShownMonth) {
    MonthDatabase m;
    m.book(1, 1, "2024-06-30", "2024-07-02"); // three nights from the 30th of a 30-day month
    m.book(2, 2, "2024-05-20", "2024-08-05"); // begins before July and ends after it
    m.book(3, 1, "2024-07-31", "2024-07-31"); // one night on the 31st
    const QString hong = QStringLiteral("홍길동"), kim = QStringLiteral("김영희");
    // The stay from 30 June to 2 July is split: June shows only the 30th, July the 1st and 2nd.
    EXPECT_EQ(m.booked(2024, 6, 0), days(hong, 30, 30));
    EXPECT_EQ(m.booked(2024, 7, 0), days(hong, 1, 2));
    EXPECT_EQ(m.booked(2024, 5, 1), days(kim, 20, 31));
    EXPECT_EQ(m.booked(2024, 6, 1), days(kim, 1, 30));
    // Neither end of this booking lies in July, so a search for bookings that begin or end in the
    // month would miss it; all 31 days must be filled.
    EXPECT_EQ(m.booked(2024, 7, 1), days(kim, 1, 31));
    EXPECT_EQ(m.booked(2024, 8, 1), days(kim, 1, 5));
    EXPECT_EQ(m.booked(2024, 7, 2), days(hong, 31, 31));
    // The longest booking ends on 5 August, so nothing may spill over into September.
    EXPECT_TRUE(m.booked(2024, 9, 1).isEmpty());
}

TEST(ReservationMonth, CellsKnowTheirBookingAndCustomer) {
    MonthDatabase m;
    m.book(2, 2, "2024-07-10", "2024-07-11");
    m.book(3, 99, "2024-07-10", "2024-07-10"); // a customer deleted since
    m.book(9, 1, "2024-07-10", "2024-07-10"); // a room no longer on the board
    const MonthGrid g = buildMonth(*m.db, Rooms, 2024, 7);
    // One entry for each listed room. The booking of room index 9 is dropped without adding an
    // entry or disturbing the others.
    ASSERT_EQ(g.cells.size(), 3);
    // Position 1 is room 102, and the 11th is the last night of its booking: later nights carry
    // the same details as the first.
    const MonthCell* kim = g.cell(1, 11);
    ASSERT_NE(kim, nullptr);
    EXPECT_GT(kim->booking, 0);
    EXPECT_EQ(kim->member, 2);
    EXPECT_EQ(kim->name, QStringLiteral("김영희"));
    const MonthCell* gone = g.cell(2, 10);
    ASSERT_NE(gone, nullptr);
    // A cell counts as booked by its booking, not by its name; otherwise the room of a deleted
    // customer would look free.
    EXPECT_TRUE(gone->booked());
    EXPECT_TRUE(gone->name.isEmpty());
    // Positions 0 to 2 exist, so 3 is one past the end. This and day 32 below give a null pointer,
    // which callers must check before use.
    EXPECT_EQ(g.cell(3, 10), nullptr);
    EXPECT_EQ(g.cell(0, 32), nullptr);
    // True as soon as one of the rooms is booked that day; on the 12th none is, as the longest
    // stay here ends on the 11th.
    EXPECT_TRUE(g.dayBooked(10));
    EXPECT_FALSE(g.dayBooked(12));
}

TEST(ReservationMonth, WeekdaysInKoreanWhateverTheLocale) {
    // A default-constructed QLocale takes the current default, which is kept here to be put back
    // after the loop.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Korean)}) {
        QLocale::setDefault(locale);
        // 2024-07-07 is a Sunday.
        QStringList week;
        for (int d = 7; d <= 13; ++d) week << weekdayName(QDate(2024, 7, d));
        EXPECT_EQ(week.join(u','), QStringLiteral("일,월,화,수,목,금,토")) << qPrintable(locale.name());
    }
    // The default locale belongs to the whole process, so leaving it changed could alter later
    // tests. The checks above are EXPECT, not ASSERT, so this line is reached even when one fails.
    QLocale::setDefault(before);
    EXPECT_TRUE(isSunday(QDate(2024, 7, 7)));
    EXPECT_TRUE(isSaturday(QDate(2024, 7, 13)));
    EXPECT_FALSE(isSunday(QDate(2024, 7, 13)));
}

TEST(ReservationMonth, PrintedCopyAndPageFitTheBand) {
    MonthDatabase m;
    m.book(3, 1, "2024-07-31", "2024-07-31");
    const PrintedMonth printed = printedPage(buildMonth(*m.db, Rooms, 2024, 7), QStringLiteral("예약등록/조회"));
    EXPECT_EQ(printed.dateText, QStringLiteral("2024년 7월"));
    // One column for the labels and 31 for the days of July.
    ASSERT_EQ(printed.heads.size(), 32);
    EXPECT_EQ(printed.heads.first(), QStringLiteral("날짜"));
    EXPECT_EQ(printed.heads.last(), QStringLiteral("31"));
    // The weekday row comes first, then the three rooms, so room 103 is row 3.
    ASSERT_EQ(printed.rows.size(), 4);
    // 1 July 2024 is a Monday, so the weekdays after the label begin with 월 and 화.
    EXPECT_EQ(printed.rows[0].mid(0, 3), (QStringList{QStringLiteral("객실"), QStringLiteral("월"), QStringLiteral("화")}));
    EXPECT_EQ(printed.rows[3].first(), QStringLiteral("103"));
    EXPECT_EQ(printed.rows[3].last(), QStringLiteral("홍길동"));

    const ReportPage page = monthPage(printed);
    ASSERT_EQ(page.columns.size(), 32);
    EXPECT_TRUE(page.landscape);
    // Starts at 1 because each column is compared with the one before it: none may begin before
    // its left neighbour ends.
    for (int i = 1; i < page.columns.size(); ++i)
        EXPECT_GE(page.columns[i].left, page.columns[i - 1].left + page.columns[i - 1].width) << "column " << i;
    const ReportColumn& last = page.columns.last();
    EXPECT_LE(last.left + last.width, page.bandWidth()) << "the 31st may not run off the paper";
    // Together with the check above, this keeps the last column from being made to fit by
    // squeezing it to almost nothing.
    EXPECT_GE(last.width, 30);

    // A shorter month leaves the last columns empty.
    const PrintedMonth february = printedPage(buildMonth(*m.db, Rooms, 2023, 2), QStringLiteral("예약등록/조회"));
    // February 2023 has 28 days, which with the label column makes 29 heads.
    EXPECT_EQ(monthPage(february).heads.size(), 29);
}

TEST(ReservationMonth, TheNamedReportPrintsTheCalendarToPdf) {
    MonthDatabase m;
    for (int i = 1; i <= 3; ++i)
        m.db->write(QStringLiteral("Insert Into RConfig(RIndex, Num) Values(%1, '%2')").arg(i).arg(100 + i));
    m.book(1, 2, "2024-07-01", "2024-07-01");
    m.book(3, 1, "2024-07-31", "2024-07-31");
    ReportRequest request;
    // The report shows the month that holds this date.
    request.date = DateTime::fromDate(2024, 7, 1);
    const std::optional<ReportPage> page = buildNamedReport(*m.db, QStringLiteral("reservations"), request);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->title, QStringLiteral("예약등록/조회"));
    // The weekday row and three rooms. The rooms come from the RConfig rows written above, as the
    // Rooms list is not passed in here.
    EXPECT_EQ(page->rows.size(), 4);
    EXPECT_TRUE(reportNames().contains(QStringLiteral("reservations")));
}
