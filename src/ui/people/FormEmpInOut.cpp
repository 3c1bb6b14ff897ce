/*
 * Shows one month of attendance as a grid and stamps a chosen time into it. ShowMonth builds
 * sheet_ for the year and month in the spin boxes and copies it into the table; it runs again
 * whenever either box changes. The entry button maps the current cell to an employee, a side and a
 * day, stores the time and updates sheet_ and the table together. Printing works from sheet_, not
 * from the table, so the two must stay in step.
 */
#include "ui/people/FormEmpInOut.h"
#include "ui/common/EntryHelpers.h"
#include "core/people/AttendancePage.h"
#include "platform/ReportPrint.h"
#include "core/base/DateTime.h"
#include "core/base/DisplayTexts.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/rooms/RoomList.h"
#include "core/settings/RunState.h"
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>

TForm_EmpInOut::TForm_EmpInOut(QWidget* owner, TRoomList* roomList) : QDialog(owner), roomList_(roomList) {
    setWindowTitle(QStringLiteral("출퇴근 관리"));
    setFixedSize(1000, 700);
    // "인쇄" previews the sheet through the shared grid report; tests replace it.
    print = [this](const Attendance::Sheet& printed) { TPrint_DayEnter(AttendancePage(printed)).preview(this); };
    SGrid = new QTableWidget(this);
    SGrid->setGeometry(0, 0, 1000, 652);
    SGrid->setToolTip(QStringLiteral("해당날짜와 고용인을 선택하고, [시간입력] 버튼을 누르십시오."));
    SGrid->verticalHeader()->hide();
    SGrid->verticalHeader()->setDefaultSectionSize(20);
    SGrid->horizontalHeader()->setFixedHeight(20);
    SGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SGrid->horizontalHeader()->setHighlightSections(false);
    SGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGrid->setStyleSheet(QStringLiteral("QTableWidget { color: black; background: white; }"));

    auto label = [this](const char* text, int x, int w) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(x, 664, w, 22);
        return l;
    };
    lbl_Month = label("기준월", 10, 50);
    sedt_Y = new QSpinBox(this);
    sedt_Y->setGeometry(62, 662, 70, 24);
    lbl_Year = label("년", 136, 20);
    sedt_M = new QSpinBox(this);
    sedt_M->setGeometry(158, 662, 50, 24);
    sedt_M->setRange(1, 12);
    lbl_Time = label("입력시간", 240, 60);
    TP = new QTimeEdit(this);
    TP->setGeometry(302, 662, 80, 24);
    TP->setDisplayFormat(QStringLiteral("HH:mm"));
    auto button = [this](const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(x, 660, 90, 28);
        return b;
    };
    RzBitBtn2 = button("시간입력", 400);
    RzBitBtn2->setDefault(true);
    RzBitBtn1 = button("인쇄", 800);
    btn_Close = button("닫기", 900);

    // The year list reaches well past today, so the screen does not age out.
    const QDate today = Clock::now().date();
    // The range has to be set before the value: a spin box starts with 0 to 99 and would cut the
    // year down to 99. The inner max keeps the upper end from falling below 2000 when the clock is
    // far behind: 1985 gives 1995, so the range becomes 2000 to 2000.
    sedt_Y->setRange(2000, std::max(2000, today.year() + 10));
    sedt_Y->setValue(today.year());
    sedt_M->setValue(today.month());
    // The first fill runs before the signals are connected, so setting year and month above does
    // not read the database once for each box.
    ShowMonth();
    connect(sedt_Y, &QSpinBox::valueChanged, this, &TForm_EmpInOut::ShowMonth);
    connect(sedt_M, &QSpinBox::valueChanged, this, &TForm_EmpInOut::ShowMonth);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TForm_EmpInOut::RzBitBtn2Click);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TForm_EmpInOut::RzBitBtn1Click);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    CentreOnScreen(this);
}

// The table owns the new item and deletes the one it replaces, so a cell can be set again without
// cleanup. Column 0, the day, gets the button colour to stand out like a header.
void TForm_EmpInOut::setCell(int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setForeground(Qt::black);
    if (column == 0) item->setBackground(palette().button());
    SGrid->setItem(row, column, item);
}

// Also sets the entry time back to the present, so a time typed before changing the month is lost.
// sheet_ is emptied first: after a failed read the table has no rows or columns, and readFailed_
// keeps that blank from being printed as a real month.
void TForm_EmpInOut::ShowMonth() {
    TP->setTime(Clock::now().time());
    sheet_ = {};
    readFailed_ = false;
    if (roomList_) {
        try {
            sheet_ = Attendance::Build(roomList_->db(), EmployeeNames, sedt_Y->value(), sedt_M->value());
        } catch (const DbError& e) {
            readFailed_ = true;
            ShowInfo(ReadFailedText(e.text));
        }
    }
    // clear also drops the header items, which is why the headings are set again after the column
    // count.
    SGrid->clear();
    SGrid->setColumnCount(int(sheet_.heads.size()));
    SGrid->setHorizontalHeaderLabels(sheet_.heads);
    SGrid->setRowCount(int(sheet_.rows.size()));
    for (int c = 0; c < SGrid->columnCount(); ++c) SGrid->setColumnWidth(c, c == 0 ? 70 : 100);
    for (int r = 0; r < sheet_.rows.size(); ++r)
        for (int c = 0; c < sheet_.rows[r].size(); ++c) setCell(r, c, sheet_.rows[r][c]);
}

// Enters the time for the current cell. A column that belongs to no employee, a row outside the
// sheet or a missing room list ends it quietly.
void TForm_EmpInOut::RzBitBtn2Click() {
    const int row = SGrid->currentRow(), column = SGrid->currentColumn();
    const std::optional<Attendance::Target> target = Attendance::TargetOfColumn(column, EmployeeNames);
    if (!target || row < 0 || row >= sheet_.rows.size() || !roomList_) return;
    // Rows follow the days of the month from 0, so row 0 is the 1st and row 14 the 15th. The spin
    // boxes still name the month shown, since changing them rebuilds the sheet.
    const QDate day(sedt_Y->value(), sedt_M->value(), row + 1);
    // Built from hour and minute alone: the field was filled from the clock and may carry seconds
    // that its HH:mm format does not show.
    const QTime time(TP->time().hour(), TP->time().minute());
    const std::optional<Attendance::DayRow> stored = Attendance::Enter(*roomList_, target->employee, target->side, day, time);
    if (!stored) {
        ShowInfo(QStringLiteral("출퇴근 시간을 저장하지 못했습니다."));
        return;
    }
    // Column 0 is the day and each employee takes two columns after it: index 0 uses columns 1 and
    // 2, index 2 uses 5 and 6. Both are rewritten from the stored row, whichever side was entered.
    const int in = 2 * target->index + 1;
    sheet_.rows[row][in] = ShortDateTimeText(stored->sTime);
    sheet_.rows[row][in + 1] = ShortDateTimeText(stored->eTime);
    setCell(row, in, sheet_.rows[row][in]);
    setCell(row, in + 1, sheet_.rows[row][in + 1]);
    SGrid->setCurrentCell(row, column);
}

// A month that could not be read is refused with a message. print is a public member and may be
// emptied from outside; calling an empty std::function would throw, so it is tested first.
void TForm_EmpInOut::RzBitBtn1Click() {
    if (readFailed_) {
        ShowInfo(PrintAfterReadFailedText());
        return;
    }
    if (print) print(Attendance::Printed(sheet_));
    else ShowInfo(QStringLiteral("[인쇄] 기능은 아직 준비되지 않았습니다."));
}
