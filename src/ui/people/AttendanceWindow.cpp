/*
 * Shows one month of attendance as a grid, lets the user enter a time for the selected cell and
 * prints the month. showMonth builds sheet_ from the database and redraws the table from it;
 * enterTime stores one time and then updates sheet_ and the table together, so printReport can
 * work from sheet_ without another read. readFailed_ links the first and last step: it blocks
 * printing after a failed read.
 */
#include "ui/people/AttendanceWindow.h"
#include "ui/common/EntryHelpers.h"
#include "core/people/AttendancePage.h"
#include "platform/ReportPrint.h"
#include "core/base/DateTime.h"
#include "core/base/DisplayTexts.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/rooms/RoomList.h"
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>

AttendanceWindow::AttendanceWindow(QWidget* owner, RoomList* roomList) : QDialog(owner), roomList_(roomList) {
    setWindowTitle(QStringLiteral("출퇴근 관리"));
    setFixedSize(1000, 700);
    // "인쇄" previews the sheet through the shared grid report; tests replace it.
    print = [this](const Attendance::Sheet& printed) { ReportPrinter(attendancePage(printed)).preview(this); };
    attendanceTable = new QTableWidget(this);
    attendanceTable->setGeometry(0, 0, 1000, 652);
    attendanceTable->setToolTip(QStringLiteral("해당날짜와 고용인을 선택하고, [시간입력] 버튼을 누르십시오."));
    attendanceTable->verticalHeader()->hide();
    attendanceTable->verticalHeader()->setDefaultSectionSize(20);
    attendanceTable->horizontalHeader()->setFixedHeight(20);
    attendanceTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    attendanceTable->horizontalHeader()->setHighlightSections(false);
    attendanceTable->setSelectionMode(QAbstractItemView::SingleSelection);
    attendanceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    attendanceTable->setStyleSheet(QStringLiteral("QTableWidget { color: black; background: white; }"));

    auto label = [this](const char* text, int x, int w) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(x, 664, w, 22);
        return l;
    };
    monthLabel = label("기준월", 10, 50);
    yearSpin = new QSpinBox(this);
    yearSpin->setGeometry(62, 662, 70, 24);
    yearLabel = label("년", 136, 20);
    monthSpin = new QSpinBox(this);
    monthSpin->setGeometry(158, 662, 50, 24);
    monthSpin->setRange(1, 12);
    timeLabel = label("입력시간", 240, 60);
    timePicker = new QTimeEdit(this);
    timePicker->setGeometry(302, 662, 80, 24);
    timePicker->setDisplayFormat(QStringLiteral("HH:mm"));
    auto button = [this](const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(x, 660, 90, 28);
        return b;
    };
    enterTimeButton = button("시간입력", 400);
    enterTimeButton->setDefault(true);
    printButton = button("인쇄", 800);
    closeButton = button("닫기", 900);

    // The year list reaches well past today, so the screen does not age out.
    const QDate today = Clock::now().date();
    // Both bounds hold even with a wrong clock: at 1980 the sum is 1990, and max lifts the upper
    // bound to 2000. The range is set before the value, which would otherwise be cut to the
    // default limit of 99.
    yearSpin->setRange(2000, std::max(2000, today.year() + 10));
    yearSpin->setValue(today.year());
    monthSpin->setValue(today.month());
    // The first fill is called directly because the spin boxes are connected only afterwards.
    // Connected earlier, each setValue that changed a number would start its own read.
    showMonth();
    connect(yearSpin, &QSpinBox::valueChanged, this, &AttendanceWindow::showMonth);
    connect(monthSpin, &QSpinBox::valueChanged, this, &AttendanceWindow::showMonth);
    connect(enterTimeButton, &QPushButton::clicked, this, &AttendanceWindow::enterTime);
    connect(printButton, &QPushButton::clicked, this, &AttendanceWindow::printReport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    centreOnScreen(this);
}

// The table owns its items and deletes the old one when a cell is set again, so a fresh item per
// call does not leak.
void AttendanceWindow::setCell(int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setForeground(Qt::black);
    if (column == 0) item->setBackground(palette().button());
    attendanceTable->setItem(row, column, item);
}

void AttendanceWindow::showMonth() {
    timePicker->setTime(Clock::now().time());
    // Emptied before the read, so a failure or a null room list leaves an empty table instead of
    // the previous month under the new year and month.
    sheet_ = {};
    readFailed_ = false;
    if (roomList_) {
        try {
            sheet_ = Attendance::build(roomList_->db(), roomList_->lookups().employees, yearSpin->value(), monthSpin->value());
        } catch (const DbError& e) {
            readFailed_ = true;
            showInfo(readFailedText(e.text));
        }
    }
    attendanceTable->clear();
    // The column count comes before the labels, because labels are applied only to columns that
    // exist.
    attendanceTable->setColumnCount(int(sheet_.heads.size()));
    attendanceTable->setHorizontalHeaderLabels(sheet_.heads);
    attendanceTable->setRowCount(int(sheet_.rows.size()));
    for (int c = 0; c < attendanceTable->columnCount(); ++c) attendanceTable->setColumnWidth(c, c == 0 ? 70 : 100);
    for (int r = 0; r < sheet_.rows.size(); ++r)
        for (int c = 0; c < sheet_.rows[r].size(); ++c) setCell(r, c, sheet_.rows[r][c]);
}

void AttendanceWindow::enterTime() {
    const int row = attendanceTable->currentRow(), column = attendanceTable->currentColumn();
    if (!roomList_) return;
    // The column decides the employee and which of the two times is meant. No target, as well as a
    // row outside the sheet, ends the call without a message.
    const std::optional<Attendance::Target> target = Attendance::targetOfColumn(column, roomList_->lookups().employees);
    if (!target || row < 0 || row >= sheet_.rows.size()) return;
    // Rows follow the days of the month from the first, so row 0 is day 1 and row 14 is day 15.
    const QDate day(yearSpin->value(), monthSpin->value(), row + 1);
    // Rebuilt from hour and minute to drop the seconds that showMonth put into the picker from the
    // clock.
    const QTime time(timePicker->time().hour(), timePicker->time().minute());
    const std::optional<Attendance::DayRow> stored = Attendance::enter(*roomList_, target->employee, target->side, day, time);
    if (!stored) {
        showInfo(QStringLiteral("출퇴근 시간을 저장하지 못했습니다."));
        return;
    }
    // Column 0 is the day and each employee takes two columns: index 0 uses 1 and 2, index 2 uses
    // 5 and 6. Both cells are refreshed from the stored row, whichever side was entered.
    const int in = 2 * target->index + 1;
    sheet_.rows[row][in] = shortDateTimeText(stored->sTime);
    sheet_.rows[row][in + 1] = shortDateTimeText(stored->eTime);
    setCell(row, in, sheet_.rows[row][in]);
    setCell(row, in + 1, sheet_.rows[row][in + 1]);
    attendanceTable->setCurrentCell(row, column);
}

void AttendanceWindow::printReport() {
    // After a failed read sheet_ is empty, and printing it would look like a month without any
    // attendance.
    if (readFailed_) {
        showInfo(printAfterReadFailedText());
        return;
    }
    // print is a replaceable std::function, and calling an empty one would throw, so that case
    // gets a message instead.
    if (print) print(Attendance::printedPage(sheet_));
    else showInfo(QStringLiteral("[인쇄] 기능은 아직 준비되지 않았습니다."));
}
