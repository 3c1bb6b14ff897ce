/*
 * Shows a month calendar with holidays and day memos, and lets the operator write, save or delete
 * the memo of the selected day. The calendar holds the date and the editor; it fetches holidays
 * and memo lines through two callbacks, while memos_ does the storing. Its change signal leads
 * back to editingChanged() and showDay(), which set the buttons and the year and month. After the
 * editing state is changed here, editingChanged() must be called to bring the buttons into line.
 */
#include "ui/calendar/CalendarMemoDialog.h"
#include "ui/common/EntryHelpers.h"
#include "ui/common/TypedText.h"
#include "core/calendar/MemoCache.h"
#include "ui/calendar/MonthCalendar.h"
#include "core/calendar/CalendarLayout.h"
#include "core/base/DateTime.h"
#include "core/base/MessageBoxes.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

CalendarMemoDialog::CalendarMemoDialog(QWidget* owner, RoomList* roomList) : QDialog(owner), memos_(*roomList) {
    setWindowTitle(QStringLiteral("달력메모"));
    // The dialog is still hidden, so Qt holds the resize event back until it is shown; by then the
    // controls that placeControls() moves exist.
    resize(1000, 720);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    topPanel = new QWidget(this);
    auto button = [this](const char* caption, int x, int w) {
        auto* b = new QPushButton(QString::fromUtf8(caption), topPanel);
        b->setGeometry(x, 6, w, 30);
        // In a dialog, push buttons are auto-default and would answer the Enter key, which the
        // calendar uses to begin a memo.
        b->setAutoDefault(false);
        return b;
    };
    newButton = button("메모쓰기(&N)", 6, 100);
    saveButton = button("메모저장(&S)", 110, 100);
    deleteButton = button("메모삭제", 214, 90);
    saveButton->setEnabled(false);
    QFont big = font();
    big.setPointSize(18);
    big.setBold(true);
    yearLabel = new QLabel(topPanel);
    monthLabel = new QLabel(topPanel);
    for (QLabel* l : {yearLabel, monthLabel}) {
        l->setFont(big);
        l->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    }
    // Overrides the right alignment from the loop; only the year is to sit against its right edge,
    // next to the month.
    monthLabel->setAlignment(Qt::AlignCenter);
    // The x of 0 is provisional for these four: placeControls() sets it from the dialog's width.
    todayButton = button("오늘", 0, 70);
    previousMonthButton = button("이전 달", 0, 80);
    nextMonthButton = button("다음 달", 0, 80);
    closeButton = button("닫기", 0, 70);
    const std::pair<QObject*, const char*> names[] = {
        {topPanel, "topPanel"},       {newButton, "newButton"},     {saveButton, "saveButton"},
        {deleteButton, "deleteButton"}, {yearLabel, "yearLabel"},   {monthLabel, "monthLabel"},
        {todayButton, "todayButton"}, {previousMonthButton, "previousMonthButton"},
        {nextMonthButton, "nextMonthButton"}, {closeButton, "closeButton"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

    calendar = new MonthCalendar(this);
    calendar->firstWeekday = 0;
    calendar->holidayOf = [this](const QDate& d) { return holidays_.holiday(d); };
    calendar->memoOf = [this](const QDate& d) {
        QStringList lines;
        memos_.memoLines(d, lines);
        return lines;
    };

    connect(newButton, &QPushButton::clicked, this, &CalendarMemoDialog::newMemo);
    connect(saveButton, &QPushButton::clicked, this, &CalendarMemoDialog::saveMemo);
    connect(deleteButton, &QPushButton::clicked, this, &CalendarMemoDialog::deleteMemo);
    connect(todayButton, &QPushButton::clicked, this, [this] { calendar->setDate(Clock::now().date()); });
    connect(previousMonthButton, &QPushButton::clicked, this, [this] { calendar->setDate(CalendarMoves::monthStep(calendar->date(), -1)); });
    connect(nextMonthButton, &QPushButton::clicked, this, [this] { calendar->setDate(CalendarMoves::monthStep(calendar->date(), 1)); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(calendar, &MonthCalendar::onChange, this, [this] {
        editingChanged();
        showDay();
    });
    connect(calendar, &MonthCalendar::enterPressed, this, &CalendarMemoDialog::newMemo);

    // Needs the panel, the buttons and the calendar, so it comes after all of them.
    placeControls();
    showDay();
    centreOnScreen(this);
    calendar->setFocus();
}

void CalendarMemoDialog::resizeEvent(QResizeEvent*) { placeControls(); }

void CalendarMemoDialog::placeControls() {
    topPanel->setGeometry(0, 0, width(), 42);
    calendar->setGeometry(0, 42, width(), height() - 42);
    // The month stands over the middle of the calendar, the year just left of it.
    monthLabel->setGeometry(calendar->x() + calendar->width() / 2 - 40, 4, 80, 34);
    yearLabel->setGeometry(monthLabel->x() - 104, 4, 104, 34);
    int x = width() - 6;
    // Placed from right to left with gaps of 4: at a width of 1000 the close button lands at 924,
    // then 840, 756 and 682 for today.
    for (QPushButton* b : {closeButton, nextMonthButton, previousMonthButton, todayButton}) {
        x -= b->width();
        b->move(x, 6);
        x -= 4;
    }
}

void CalendarMemoDialog::showDay() {
    yearLabel->setText(QString::number(calendar->year()) + QStringLiteral("년"));
    monthLabel->setText(QString::number(calendar->month()) + QStringLiteral("월"));
    deleteButton->setEnabled(memos_.hasMemo(calendar->date()));
}

void CalendarMemoDialog::editingChanged() {
    newButton->setEnabled(!calendar->editing());
    saveButton->setEnabled(calendar->editing());
}

QStringList CalendarMemoDialog::editorLines() const {
    QString text = calendar->memoEditor->toPlainText();
    // Drops one final line break only: "a", break, "b", break gives two lines, whereas a second
    // break at the end leaves an empty last line. A lone break counts as no text.
    if (text.endsWith(u'\n')) text.chop(1);
    if (text.isEmpty()) return {};
    return text.split(u'\n');
}

void CalendarMemoDialog::newMemo() {
    if (calendar->ReadOnly) return;
    calendar->setEditing(true);
    editingChanged();
}

void CalendarMemoDialog::saveMemo() {
    if (!calendar->editing()) return;
    // The check measures the joined lines, not the raw editor text. If they do not fit, editing
    // goes on and nothing is stored.
    if (!typedTextsFit({{QStringLiteral("메모"), MemoCache::joinLines(editorLines()), DayMemoBytes, calendar->memoEditor}})) return;
    if (!memos_.save(editorLines(), calendar->date())) {
        // Nothing was stored: the editor keeps the text so that it is not lost.
        showInfo(QStringLiteral("메모를 저장하지 못했습니다."));
        return;
    }
    // Editing ends before editingChanged() reads the state, and the memo is stored before
    // showDay() asks whether the day has one.
    calendar->setEditing(false);
    editingChanged();
    showDay();
    calendar->update();
}

void CalendarMemoDialog::deleteMemo() {
    if (!askConfirm(QStringLiteral("선택한 일자의 메모를 삭제 하겠습니까?"))) return;
    if (!memos_.deleteDay(calendar->date())) showInfo(QStringLiteral("메모를 삭제하지 못했습니다."));
    // Runs after a failed delete too; showDay() then asks memos_ again, so the delete button
    // follows what memos_ reports.
    calendar->setEditing(false);
    editingChanged();
    showDay();
    calendar->update();
}
