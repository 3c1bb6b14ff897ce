// The calendar memo screen, offscreen, on a real database file.
#include "support/NamedChild.h"
#include "ui/calendar/CalendarMemoDialog.h"
#include "ui/calendar/MonthCalendar.h"
#include "support/AdminTestSupport.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Fixes the program's clock for one test and releases it afterwards, so a later test does not run
// on this test's date.
struct ClockGuard {
    explicit ClockGuard(DateTime t) { Clock::set(t); }
    ~ClockGuard() { Clock::reset(); }
};

// The order of the parts matters. The database base comes first, then the clock, then the message
// recorder and last the dialog, because the dialog takes the list and reads today's date while it
// is built.
struct MemoScreen : AdminDatabase {
    ClockGuard clock;
    MessageRecorder messages;
    CalendarMemoDialog form{nullptr, list.get()};
    explicit MemoScreen(DateTime today = DateTime::fromDate(2024, 3, 14, 11, 0)) : clock(today) {}
    // Sends the key straight to the calendar, so the test does not depend on which widget has the
    // focus.
    void key(int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(form.calendar, &press);
    }
    // Takes the way a user takes: open the editor, replace its text, save. When the save fails,
    // the editor is left open.
    void write(const QString& text) {
        form.newMemo();
        form.calendar->memoEditor->setPlainText(text);
        form.saveMemo();
    }
    QString stored(const QDate& day) {
        const DbResult r = list->db().read(QStringLiteral("Select SMemo From Schedule Where WDate = '") +
                                           day.toString(Qt::ISODate) + u'\'');
        return r.isEmpty() ? QStringLiteral("<none>") : r.value(0, 0).toText();
    }
    // Strong red pixels in a day's cell: its number or name drawn in red.
    int redPixels(const QDate& day) {
        // Picture and cell share the calendar's own coordinates, so the cell can be scanned
        // without any offset.
        const QImage shot = form.calendar->grab().toImage();
        const QRect cell = form.calendar->dayRect(day);
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // White has too much green and blue to count, and blue too little red. Pale pixels
                // on the edges of letters drop out as well, so tests compare with a lower bound.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
            }
        return n;
    }
};
}

TEST(FormMemo, OpensOnTodayWithTheMonthShown) {
    MemoScreen s;
    EXPECT_EQ(s.form.windowTitle(), QStringLiteral("달력메모"));
    EXPECT_EQ(s.form.size(), QSize(1000, 720));
    EXPECT_EQ(s.form.calendar->date(), QDate(2024, 3, 14));
    EXPECT_EQ(named<QLabel>(s.form, "yearLabel")->text(), QStringLiteral("2024년"));
    EXPECT_EQ(named<QLabel>(s.form, "monthLabel")->text(), QStringLiteral("3월"));
    EXPECT_TRUE(named<QPushButton>(s.form, "newButton")->isEnabled());
    // Saving needs an open editor and deleting needs a stored memo. At the start there is neither.
    EXPECT_FALSE(named<QPushButton>(s.form, "saveButton")->isEnabled());
    EXPECT_FALSE(named<QPushButton>(s.form, "deleteButton")->isEnabled());
    EXPECT_EQ(named<QPushButton>(s.form, "newButton")->text(), QStringLiteral("메모쓰기(&N)"));
}

TEST(FormMemo, WriteEditAndDeleteAMemo) {
    MemoScreen s;
    s.write(QStringLiteral("세탁물 수거\n10시 배달\n"));
    // Each line is stored with CR LF at its end. The newline that closes the input does not add an
    // empty third line.
    EXPECT_EQ(s.stored(QDate(2024, 3, 14)), QStringLiteral("세탁물 수거\r\n10시 배달\r\n"));
    EXPECT_FALSE(s.form.calendar->editing());
    EXPECT_TRUE(named<QPushButton>(s.form, "newButton")->isEnabled());
    EXPECT_FALSE(named<QPushButton>(s.form, "saveButton")->isEnabled());
    EXPECT_TRUE(named<QPushButton>(s.form, "deleteButton")->isEnabled());

    s.form.newMemo(); // the editor opens on the stored lines
    // Loading drops the last line end again. Otherwise each round of editing and saving would add
    // an empty line.
    EXPECT_EQ(s.form.calendar->memoEditor->toPlainText(), QStringLiteral("세탁물 수거\n10시 배달"));
    EXPECT_FALSE(named<QPushButton>(s.form, "newButton")->isEnabled());
    s.form.calendar->memoEditor->setPlainText(QStringLiteral("취소"));
    s.form.saveMemo();
    EXPECT_EQ(s.stored(QDate(2024, 3, 14)), QStringLiteral("취소\r\n"));

    // With the answer no, the question is asked but the row stays. The same call with yes then
    // removes it.
    s.messages.answer = false;
    s.form.deleteMemo();
    EXPECT_EQ(s.messages.confirms, QStringList{QStringLiteral("선택한 일자의 메모를 삭제 하겠습니까?")});
    EXPECT_EQ(s.stored(QDate(2024, 3, 14)), QStringLiteral("취소\r\n"));
    s.messages.answer = true;
    s.form.deleteMemo();
    EXPECT_EQ(s.stored(QDate(2024, 3, 14)), QStringLiteral("<none>"));
    EXPECT_FALSE(named<QPushButton>(s.form, "deleteButton")->isEnabled());
}

TEST(FormMemo, AFailedSaveSaysSoAndKeepsTheEditorOpen) {
    MemoScreen s;
    // A first memo is saved before the trigger exists, so the failed save has something it could
    // wrongly replace.
    s.write(QStringLiteral("kept"));
    s.list->db().write(QStringLiteral("Create Exception No_Memo 'refused'"));
    s.list->db().write(
        QStringLiteral("Create Trigger Schedule_Refuse For Schedule Before Insert Or Update As Begin Exception No_Memo; End"));
    s.write(QString(1999, QChar(u'가')));
    EXPECT_EQ(s.messages.infos, QStringList{QStringLiteral("메모를 저장하지 못했습니다.")});
    // The long text stays in the open editor, so the user loses nothing and can try again.
    EXPECT_TRUE(s.form.calendar->editing());
    EXPECT_EQ(s.form.calendar->memoEditor->toPlainText().size(), 1999);
    QStringList lines;
    // Both the memo store and the table have to keep the old text. If the store took the new lines
    // before the write succeeded, the two would differ.
    EXPECT_TRUE(s.form.memos().memoLines(QDate(2024, 3, 14), lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(s.stored(QDate(2024, 3, 14)), QStringLiteral("kept\r\n"));
}

TEST(FormMemo, ChoosingAnotherDayStopsEditingWithoutSaving) {
    MemoScreen s;
    s.form.newMemo();
    s.form.calendar->memoEditor->setPlainText(QStringLiteral("not saved"));
    named<QPushButton>(s.form, "nextMonthButton")->click(); // 다음 달
    EXPECT_FALSE(s.form.calendar->editing());
    EXPECT_TRUE(named<QPushButton>(s.form, "newButton")->isEnabled());
    EXPECT_EQ(s.stored(QDate(2024, 3, 14)), QStringLiteral("<none>"));
    // Changing the month keeps the day number where it can: 14 March becomes 14 April.
    EXPECT_EQ(s.form.calendar->date(), QDate(2024, 4, 14));
}

TEST(FormMemo, KeysAndButtonsMoveAcrossMonthsAndYears) {
    MemoScreen s(DateTime::fromDate(2024, 12, 31, 9, 0));
    named<QPushButton>(s.form, "nextMonthButton")->click();
    EXPECT_EQ(s.form.calendar->date(), QDate(2025, 1, 31));
    EXPECT_EQ(named<QLabel>(s.form, "yearLabel")->text(), QStringLiteral("2025년"));
    named<QPushButton>(s.form, "previousMonthButton")->click();
    named<QPushButton>(s.form, "previousMonthButton")->click();
    // Two steps back from 31 January pass 31 December and reach November, which has no 31st, so
    // the day is cut to 30.
    EXPECT_EQ(s.form.calendar->date(), QDate(2024, 11, 30));
    named<QPushButton>(s.form, "todayButton")->click();
    EXPECT_EQ(s.form.calendar->date(), QDate(2024, 12, 31));
    s.key(Qt::Key_Right);
    EXPECT_EQ(s.form.calendar->date(), QDate(2025, 1, 1));
    s.key(Qt::Key_Left);
    EXPECT_EQ(s.form.calendar->date(), QDate(2024, 12, 31));
    // The first of March in a leap year: one day back has to give 29 February.
    s.form.calendar->setDate(QDate(2024, 3, 1));
    s.key(Qt::Key_Left);
    EXPECT_EQ(s.form.calendar->date(), QDate(2024, 2, 29));
    // Down moves one day here and not a week: from 29 February it reaches 1 March, not 7 March.
    s.key(Qt::Key_Down);
    EXPECT_EQ(s.form.calendar->date(), QDate(2024, 3, 1));
    s.key(Qt::Key_Return); // Enter starts editing
    EXPECT_TRUE(s.form.calendar->editing());
}

TEST(FormMemo, CalendarLaysOutFiveOrSixWeeks) {
    MemoScreen s;
    s.form.calendar->setDate(QDate(2020, 5, 1));
    // 1 May 2020 is a Friday. With Sunday first, five empty cells and 31 days make 36, one more
    // than five weeks hold.
    EXPECT_EQ(s.form.calendar->weeks(), 6);
    const int h = s.form.calendar->height();
    EXPECT_EQ(s.form.calendar->rowHeight(), h / 6 - 4);
    EXPECT_EQ(s.form.calendar->dayAt(s.form.calendar->dayRect(QDate(2020, 5, 31)).center()), QDate(2020, 5, 31));
    // Week rows count from 1, so this cell is the Sunday before the month starts and has no valid
    // date.
    EXPECT_FALSE(s.form.calendar->dayAt(s.form.calendar->cellRect(1, 0).center()).isValid()); // before day 1
    s.form.calendar->setDate(QDate(2015, 2, 1));
    // February 2015 starts on a Sunday and fills exactly four weeks, yet five are laid out, the
    // fewest the calendar uses.
    EXPECT_EQ(s.form.calendar->weeks(), 5);
    // The last column takes what the division leaves over. A width of 1000 would give six columns
    // of 142 and a last one of 148.
    EXPECT_EQ(s.form.calendar->cellRect(1, 6).width(), s.form.calendar->width() - 6 * (s.form.calendar->width() / 7));
}

TEST(FormMemo, LunarHolidaysAreDrawnInRed) {
    MemoScreen s;
    // The selected day is none of the days measured below, so its highlight cannot affect the
    // counts.
    s.form.calendar->setDate(QDate(2024, 9, 2));
    // A Tuesday is not red by itself, so the colour has to come from the lunar date. The ordinary
    // Thursday below shows that plain days count nothing.
    EXPECT_GT(s.redPixels(QDate(2024, 9, 17)), 20); // 추석, a Tuesday
    EXPECT_GT(s.redPixels(QDate(2024, 9, 15)), 20); // a Sunday
    EXPECT_EQ(s.redPixels(QDate(2024, 9, 19)), 0);  // an ordinary Thursday
    s.form.calendar->setDate(QDate(2024, 2, 1));
    EXPECT_GT(s.redPixels(QDate(2024, 2, 10)), 20); // 설날 on a Saturday: red, not blue
}
