/*
 * Shows one month of bookings as a table and starts booking, opening, cancelling and printing from
 * it. showMonth reads the month into grid_ and rebuilds the cells from that; painting, the cancel
 * button and the double click then ask bookedCell, which looks in grid_ and not at the table's
 * text. Bookings and cancellations are handed to the room, after which the month is read again
 * instead of single cells being changed. Table rows lie HeaderRows below the positions in grid_,
 * so each access has to convert between the two.
 */
#include "ui/reservations/ReservationCalendarWindow.h"
#include "core/base/MessageBoxes.h"
#include "core/reports/RoomNumbers.h"
#include "core/reservations/ReservationPage.h"
#include "core/rooms/RecordErrors.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include <QGuiApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {
constexpr int RoomColumnWidth = 48, RowHeight = 16;
const QColor todayColour(231, 231, 239);
const QColor bookedColour(148, 174, 255);

// Draws the calendar's cells: the background the form chose, the booked
// colour, the text centred near the top (a name too long for its day cut
// with an ellipsis; the cell's tooltip has it whole), and a rule under
// every fifth row.
class CalendarCells : public QStyledItemDelegate {
public:
    CalendarCells(ReservationCalendarWindow* form) : QStyledItemDelegate(form), form_(form) {}
    // The base class's painting is not called, so the background, the selection and the text each
    // have to be drawn here, in this order, or a later fill would cover an earlier step.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool booked = form_->bookedCell(index.row(), index.column()) != nullptr;
        // The booked colour wins over the Sunday and today colours, which remain stored in the
        // item.
        p->fillRect(r, booked ? QBrush(bookedColour) : index.data(Qt::BackgroundRole).value<QBrush>());
        // The selection is a translucent layer, so the booked colour still shows through on the
        // selected cell.
        if (option.state & QStyle::State_Selected) p->fillRect(r, QColor(0, 0, 128, 60));
        p->setPen(Qt::black);
        const QRect text = r.adjusted(1, 2, -1, 0);
        p->setFont(option.font);
        p->drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                    QFontMetrics(option.font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        // The row number includes the two header rows: the first rules fall under table rows 5 and
        // 10, which are list positions 3 and 8 counted from 0. The room number column gets none.
        if (index.row() >= ReservationCalendarWindow::HeaderRows && index.column() >= 1 && index.row() % 5 == 0)
            p->drawLine(r.bottomLeft(), r.bottomRight());
    }

private:
    ReservationCalendarWindow* form_;
};
}

ReservationCalendarWindow::ReservationCalendarWindow(QWidget* owner, RoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QString::fromUtf8(Reservations::CalendarTitle));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1024, 734);
    // This is only the default: whoever holds the window may assign another function, and
    // printReport looks at it when it is needed.
    print = [this](const ReportPage& page) { ReportPrinter(page).preview(this); };

    calendarTable = new QTableWidget(this);
    calendarTable->setToolTip(QStringLiteral("예약표을 더블 클릭하시면 예약, 예약정보 조회를 하실 수 있습니다."));
    calendarTable->horizontalHeader()->hide();
    calendarTable->verticalHeader()->hide();
    // The month fits the window: equal day columns share the width beside
    // the room numbers, and there is never a sideways scroll bar.
    calendarTable->horizontalHeader()->setMinimumSectionSize(12);
    calendarTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    calendarTable->verticalHeader()->setDefaultSectionSize(RowHeight);
    calendarTable->verticalHeader()->setMinimumSectionSize(RowHeight);
    calendarTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    calendarTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    calendarTable->setSelectionMode(QAbstractItemView::SingleSelection);
    calendarTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    calendarTable->setShowGrid(true);
    // A view does not take ownership of its delegate; the delegate's parent, this window, deletes
    // it.
    calendarTable->setItemDelegate(new CalendarCells(this));
    QFont small = calendarTable->font();
    small.setPixelSize(11);
    calendarTable->setFont(small);

    auto* bar = new QWidget(this);
    auto label = [bar](const char* text) { return new QLabel(QString::fromUtf8(text), bar); };
    monthLabel = label("기준월");
    yearSpin = new QSpinBox(bar);
    yearLabel = label("년");
    monthSpin = new QSpinBox(bar);
    monthSpin->setRange(1, 12);
    cancelButton = new QPushButton(QStringLiteral("예약 취소"), bar);
    cancelButton->setEnabled(false);
    printButton = new QPushButton(QStringLiteral("인쇄"), bar);
    closeButton = new QPushButton(QStringLiteral("닫기"), bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{monthLabel, yearSpin, yearLabel, monthSpin}) row->addWidget(w);
    row->addSpacing(20);
    row->addWidget(cancelButton);
    row->addStretch(1);
    row->addWidget(printButton);
    row->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(calendarTable, 1);
    layout->addWidget(bar);

    // The year list reaches well past today, so the screen does not age out.
    const QDate today = Clock::now().date();
    // The range has to come before the value, because a new spin box ends at 99 and would cut the
    // year down to that. In 2025 the range is 2000 to 2035; max keeps the upper end from dropping
    // below 2000 when the clock is set far back.
    yearSpin->setRange(2000, std::max(2000, today.year() + 10));
    yearSpin->setValue(today.year());
    monthSpin->setValue(today.month());
    // Called once by hand while the spin boxes are still unconnected; otherwise setting the year
    // and then the month would each read the database.
    showMonth();
    // valueChanged comes only for a new value: a change that keeps it does nothing.
    connect(yearSpin, &QSpinBox::valueChanged, this, &ReservationCalendarWindow::showMonth);
    connect(monthSpin, &QSpinBox::valueChanged, this, &ReservationCalendarWindow::showMonth);
    connect(calendarTable, &QTableWidget::cellDoubleClicked, this, &ReservationCalendarWindow::bookOrOpen);
    // The signal's cell numbers are not needed, since updateCancel asks the table for the current
    // cell.
    connect(calendarTable, &QTableWidget::currentCellChanged, this, [this] { updateCancel(); });
    connect(cancelButton, &QPushButton::clicked, this, &ReservationCalendarWindow::cancelBooking);
    connect(printButton, &QPushButton::clicked, this, &ReservationCalendarWindow::printReport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    placeUnderTopBar(owner);
}

// Uses the owner's screen, or the primary one without an owner. If there is no screen, the size
// set in the constructor stays.
void ReservationCalendarWindow::placeUnderTopBar(QWidget* owner) {
    QScreen* s = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // The month takes the screen under the board's top bar, which stays in sight.
    QRect area = s->availableGeometry();
    // Compares the bar's lower edge in screen coordinates with the top of the free area: a bar 60
    // high that begins at 30 makes the window start at 90. setTop leaves the bottom edge where it
    // is, so the area shrinks and does not move down.
    if (const QWidget* bar = owner ? owner->window()->findChild<QWidget*>(QStringLiteral("topBar")) : nullptr;
        bar && bar->isVisible())
        area.setTop(std::max(area.top(), bar->mapToGlobal(QPoint(0, bar->height())).y()));
    setGeometry(area);
}

// Range checks are left to grid_.cell(): table row 5 asks for position 3, but header row 1 asks
// for -1, and a table without a current cell passes -1 for both numbers. Do not keep the pointer
// across showMonth, which assigns grid_ anew.
const Reservations::MonthCell* ReservationCalendarWindow::bookedCell(int row, int column) const {
    const Reservations::MonthCell* c = grid_.cell(row - HeaderRows, column);
    return c && c->booked() ? c : nullptr;
}

void ReservationCalendarWindow::showMonth() {
    const int year = yearSpin->value(), month = monthSpin->value();
    try {
        grid_ = Reservations::buildMonth(list_.db(), roomNumbersOf(list_), year, month);
        monthRead_ = true;
    } catch (const DbError& e) {
        // The substitute grid keeps the year, month and rooms, so the empty calendar can still be
        // drawn. Only monthRead_ tells it from a month that really has no bookings.
        grid_ = {year, month, roomNumbersOf(list_), {}};
        monthRead_ = false;
        showInfo(QStringLiteral("예약 내역을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
    }
    const int days = grid_.days();
    const QDate today = Clock::now().date();
    calendarTable->clearContents();
    calendarTable->setRowCount(HeaderRows + int(grid_.rooms.size()));
    // The column count changes with the month: 29 to 32, the room number column included.
    calendarTable->setColumnCount(1 + days);
    const QBrush face = palette().button(), white(Qt::white);
    const QBrush sunday = palette().toolTipBase(), todayBrush(todayColour);
    // The table owns the items it is given and deletes the one a new item replaces. The background
    // set here is what CalendarCells reads back while painting.
    auto put = [this](int r, int c, const QString& text, const QBrush& background) {
        auto* item = new QTableWidgetItem(text);
        item->setBackground(background);
        calendarTable->setItem(r, c, item);
    };
    put(0, 0, QStringLiteral("날짜"), face);
    put(1, 0, QStringLiteral("객실"), face);
    for (int k = 0; k < grid_.rooms.size(); ++k) put(HeaderRows + k, 0, grid_.rooms[k], face);
    // The mode of a single column can be set only once that column exists, so this follows
    // setColumnCount. Fixed takes the room numbers out of the stretching, without which the width
    // below would not hold.
    calendarTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    calendarTable->setColumnWidth(0, RoomColumnWidth);
    for (int d = 1; d <= days; ++d) {
        const QDate day = grid_.dayAt(d);
        put(0, d, QString::number(d), face);
        put(1, d, Reservations::weekdayName(day), face);
        // Chosen once for the day and used for all its rooms; when today is a Sunday, today's
        // colour wins.
        const QBrush& background = day == today ? todayBrush : Reservations::isSunday(day) ? sunday : white;
        for (int k = 0; k < grid_.rooms.size(); ++k) {
            const Reservations::MonthCell* c = grid_.cell(k, d);
            put(HeaderRows + k, d, c && c->booked() ? c->name : QString(), background);
            // The name is filled in last, so a percent sign followed by a digit in it is not taken
            // for a place marker.
            if (c && c->booked())
                calendarTable->item(HeaderRows + k, d)->setToolTip(QStringLiteral("%1호 %2일: %3").arg(grid_.rooms[k]).arg(d).arg(c->name));
        }
    }
    // The current cell may be the same as before while its booking has changed. No
    // currentCellChanged comes then, so the button is brought up to date here.
    updateCancel();
}

void ReservationCalendarWindow::updateCancel() {
    cancelButton->setEnabled(bookedCell(calendarTable->currentRow(), calendarTable->currentColumn()) != nullptr);
}

void ReservationCalendarWindow::bookOrOpen(int row, int column) {
    if (row < HeaderRows || column < 1 || column > grid_.days()) return; // headers and room numbers
    // roomByIndex counts from 1 and the grid from 0: table row 2, the first room, asks for 1, and
    // row 5 asks for 4. This relies on the list keeping the order in which showMonth read it.
    Room* room = list_.roomByIndex(row - HeaderRows + 1);
    if (!room) return;
    const DateTime day = DateTime::fromQDate(grid_.dayAt(column));
    // The numbers are the booking dialog's modes: 3 shows the stored booking, 2 books this night
    // with its date fixed.
    const int mode = bookedCell(row, column) ? 3 : 2;
    showingRecordErrors([&] { room->reserveRoom(day, mode); });
    // Whatever the dialog did, the calendar shows what is stored now.
    showMonth();
    calendarTable->setCurrentCell(row, column);
}

void ReservationCalendarWindow::cancelBooking() {
    const int row = calendarTable->currentRow(), column = calendarTable->currentColumn();
    // The button is grey on free cells, but the method is public and can be called without it.
    if (!bookedCell(row, column)) return;
    Room* room = list_.roomByIndex(row - HeaderRows + 1);
    if (!room) return;
    const DateTime day = DateTime::fromQDate(grid_.dayAt(column));
    showingRecordErrors([&] { room->cancelReservation(day); });
    showMonth();
    // Goes back to the night just handled, whose row and column were noted before the rebuild.
    calendarTable->setCurrentCell(row, column);
}

void ReservationCalendarWindow::printReport() {
    if (!monthRead_) {
        // An empty sheet would say that nobody booked the month.
        showInfo(QStringLiteral("예약 내역을 읽지 못해 인쇄할 수 없습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    // Prints grid_ as it was last read, without asking the database again, so the sheet agrees
    // with the calendar on the screen.
    const auto printed = Reservations::printedPage(grid_, windowTitle());
    // Calling an empty std::function throws, so a window whose print function was cleared prints
    // nothing.
    if (print) print(Reservations::monthPage(printed));
}
