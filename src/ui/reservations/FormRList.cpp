/*
 * Shows a month of reservations as a calendar, with rooms down and days across, and lets the
 * operator book, look up, cancel and print. grid_ is the shared state: ShowMonth reads it for the
 * chosen year and month and rebuilds the table, while the cell painter, the cancel button and the
 * printout take their answers from it. Booking and cancelling go to the room object and are
 * followed by ShowMonth, so the table is not patched by hand. monthRead_ records whether the last
 * read worked and decides whether printing is allowed.
 */
#include "ui/reservations/FormRList.h"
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
const QColor TodayColour(231, 231, 239);
const QColor BookedColour(148, 174, 255);

// Draws the calendar's cells: the background the form chose, the booked
// colour, the text centred near the top (a name too long for its day cut
// with an ellipsis; the cell's tooltip has it whole), and a rule under
// every fifth row.
class CalendarCells : public QStyledItemDelegate {
public:
    CalendarCells(TForm_RList* form) : QStyledItemDelegate(form), form_(form) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        // Asked of grid_ at paint time, so a booking covers the today and Sunday colours that
        // ShowMonth stored in the item.
        const bool booked = form_->bookedCell(index.row(), index.column()) != nullptr;
        p->fillRect(r, booked ? QBrush(BookedColour) : index.data(Qt::BackgroundRole).value<QBrush>());
        // An alpha of 60 out of 255 lets the booked colour show through the selection.
        if (option.state & QStyle::State_Selected) p->fillRect(r, QColor(0, 0, 128, 60));
        p->setPen(Qt::black);
        const QRect text = r.adjusted(1, 2, -1, 0);
        p->setFont(option.font);
        p->drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                    QFontMetrics(option.font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        // The row number counts the heading rows too: lines fall under table rows 5, 10, 15 and so
        // on.
        if (index.row() >= TForm_RList::HeaderRows && index.column() >= 1 && index.row() % 5 == 0)
            p->drawLine(r.bottomLeft(), r.bottomRight());
    }

private:
    TForm_RList* form_;
};
}

TForm_RList::TForm_RList(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QString::fromUtf8(Reservations::CalendarTitle));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1024, 734);
    // The default way to print opens a preview; BitBtn1Click calls whatever print holds.
    print = [this](const ReportPage& page) { TPrint_DayEnter(page).preview(this); };

    SGrid = new QTableWidget(this);
    SGrid->setToolTip(QStringLiteral("예약표을 더블 클릭하시면 예약, 예약정보 조회를 하실 수 있습니다."));
    SGrid->horizontalHeader()->hide();
    SGrid->verticalHeader()->hide();
    // The month fits the window: equal day columns share the width beside
    // the room numbers, and there is never a sideways scroll bar.
    SGrid->horizontalHeader()->setMinimumSectionSize(12);
    SGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    SGrid->verticalHeader()->setMinimumSectionSize(RowHeight);
    SGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGrid->setShowGrid(true);
    SGrid->setItemDelegate(new CalendarCells(this));
    QFont small = SGrid->font();
    small.setPixelSize(11);
    SGrid->setFont(small);

    auto* bar = new QWidget(this);
    auto label = [bar](const char* text) { return new QLabel(QString::fromUtf8(text), bar); };
    lbl_Month = label("기준월");
    sedt_Y = new QSpinBox(bar);
    lbl_Year = label("년");
    sedt_M = new QSpinBox(bar);
    sedt_M->setRange(1, 12);
    btn_Cancel = new QPushButton(QStringLiteral("예약 취소"), bar);
    btn_Cancel->setEnabled(false);
    BitBtn1 = new QPushButton(QStringLiteral("인쇄"), bar);
    Btn_Close = new QPushButton(QStringLiteral("닫기"), bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_Month, sedt_Y, lbl_Year, sedt_M}) row->addWidget(w);
    row->addSpacing(20);
    row->addWidget(btn_Cancel);
    row->addStretch(1);
    row->addWidget(BitBtn1);
    row->addWidget(Btn_Close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(SGrid, 1);
    layout->addWidget(bar);

    // The year list reaches well past today, so the screen does not age out.
    const QDate today = Clock::now().date();
    // max() keeps the upper end from falling below the lower one if the clock is set before 1990.
    sedt_Y->setRange(2000, std::max(2000, today.year() + 10));
    sedt_Y->setValue(today.year());
    sedt_M->setValue(today.month());
    // Both spin boxes are set before their signals are connected, so the first month is read once,
    // here, and not once per box.
    ShowMonth();
    // valueChanged comes only for a new value: a change that keeps it does nothing.
    connect(sedt_Y, &QSpinBox::valueChanged, this, &TForm_RList::ShowMonth);
    connect(sedt_M, &QSpinBox::valueChanged, this, &TForm_RList::ShowMonth);
    connect(SGrid, &QTableWidget::cellDoubleClicked, this, &TForm_RList::SGridDblClick);
    connect(SGrid, &QTableWidget::currentCellChanged, this, [this] { updateCancel(); });
    connect(btn_Cancel, &QPushButton::clicked, this, &TForm_RList::btn_CancelClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm_RList::BitBtn1Click);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    placeUnderTopBar(owner);
}

void TForm_RList::placeUnderTopBar(QWidget* owner) {
    QScreen* s = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // The month takes the screen under the board's top bar, which stays in sight.
    QRect area = s->availableGeometry();
    // The bar's lower edge is taken in screen coordinates: with the screen area starting at 0 and
    // the bar ending at 60, the top becomes 60. Without an owner or a visible bar the whole area
    // is used.
    if (const QWidget* bar = owner ? owner->window()->findChild<QWidget*>(QStringLiteral("topBar")) : nullptr;
        bar && bar->isVisible())
        area.setTop(std::max(area.top(), bar->mapToGlobal(QPoint(0, bar->height())).y()));
    setGeometry(area);
}

// Turns a table position into a booking, or null for a free day. The heading rows give negative
// room indexes and column 0 is no day, so grid_.cell has to accept such positions and return null;
// paint and updateCancel both pass them, the latter also -1 when there is no current cell.
const Reservations::MonthCell* TForm_RList::bookedCell(int row, int column) const {
    const Reservations::MonthCell* c = grid_.cell(row - HeaderRows, column);
    return c && c->booked() ? c : nullptr;
}

void TForm_RList::ShowMonth() {
    const int year = sedt_Y->value(), month = sedt_M->value();
    try {
        grid_ = Reservations::BuildMonth(list_.db(), RoomNumbersOf(list_), year, month);
        monthRead_ = true;
    } catch (const DbError& e) {
        // Keeps the year, month and rooms but no cells, so the calendar still has its shape and
        // shows no bookings.
        grid_ = {year, month, RoomNumbersOf(list_), {}};
        monthRead_ = false;
        ShowInfo(QStringLiteral("예약 내역을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
    }
    const int days = grid_.days();
    const QDate today = Clock::now().date();
    SGrid->clearContents();
    SGrid->setRowCount(HeaderRows + int(grid_.rooms.size()));
    // Column 0 is for the room numbers, then one column per day: 29 to 32 in all.
    SGrid->setColumnCount(1 + days);
    const QBrush face = palette().button(), white(Qt::white);
    const QBrush sunday = palette().toolTipBase(), todayBrush(TodayColour);
    auto put = [this](int r, int c, const QString& text, const QBrush& background) {
        auto* item = new QTableWidgetItem(text);
        item->setBackground(background);
        SGrid->setItem(r, c, item);
    };
    put(0, 0, QStringLiteral("날짜"), face);
    put(1, 0, QStringLiteral("객실"), face);
    for (int k = 0; k < grid_.rooms.size(); ++k) put(HeaderRows + k, 0, grid_.rooms[k], face);
    // Must follow setColumnCount, because a mode can be set only for a column that exists and the
    // table starts with none. Column 0 leaves the common stretching, so its width holds.
    SGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    SGrid->setColumnWidth(0, RoomColumnWidth);
    for (int d = 1; d <= days; ++d) {
        const QDate day = grid_.dayAt(d);
        put(0, d, QString::number(d), face);
        put(1, d, Reservations::WeekdayName(day), face);
        // Today is tested first, so on a Sunday it keeps the today colour.
        const QBrush& background = day == today ? todayBrush : Reservations::IsSunday(day) ? sunday : white;
        for (int k = 0; k < grid_.rooms.size(); ++k) {
            const Reservations::MonthCell* c = grid_.cell(k, d);
            put(HeaderRows + k, d, c && c->booked() ? c->name : QString(), background);
            // Room 101 on day 5 gives "101호 5일: " followed by the name.
            if (c && c->booked())
                SGrid->item(HeaderRows + k, d)->setToolTip(QStringLiteral("%1호 %2일: %3").arg(grid_.rooms[k]).arg(d).arg(c->name));
        }
    }
    // A reload can change the booking under a current cell that has not moved, and then
    // currentCellChanged does not come.
    updateCancel();
}

void TForm_RList::updateCancel() {
    btn_Cancel->setEnabled(bookedCell(SGrid->currentRow(), SGrid->currentColumn()) != nullptr);
}

void TForm_RList::SGridDblClick(int row, int column) {
    if (row < HeaderRows || column < 1 || column > grid_.days()) return; // headers and room numbers
    // Rooms count from 1 in the list: the first row under the headings gives 1.
    TRoom* room = list_.roomByIndex(row - HeaderRows + 1);
    if (!room) return;
    const TDateTime day = TDateTime::fromQDate(grid_.dayAt(column));
    const int mode = bookedCell(row, column) ? 3 : 2;
    ShowingRecordErrors([&] { room->ReserveRoom(day, mode); });
    // Whatever the dialog did, the calendar shows what is stored now.
    ShowMonth();
    // ShowMonth replaced all items; this puts the current cell back where the operator was.
    SGrid->setCurrentCell(row, column);
}

void TForm_RList::btn_CancelClick() {
    const int row = SGrid->currentRow(), column = SGrid->currentColumn();
    if (!bookedCell(row, column)) return;
    TRoom* room = list_.roomByIndex(row - HeaderRows + 1);
    if (!room) return;
    const TDateTime day = TDateTime::fromQDate(grid_.dayAt(column));
    ShowingRecordErrors([&] { room->CancelReservation(day); });
    ShowMonth();
    // row and column, taken before the reload, still point to the same day because the month has
    // not changed.
    SGrid->setCurrentCell(row, column);
}

void TForm_RList::BitBtn1Click() {
    if (!monthRead_) {
        // An empty sheet would say that nobody booked the month.
        ShowInfo(QStringLiteral("예약 내역을 읽지 못해 인쇄할 수 없습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    // Works on grid_ as it was last read, so the page matches the calendar without another query.
    const auto printed = Reservations::Printed(grid_, windowTitle());
    // An empty print function is skipped, since calling it would throw.
    if (print) print(Reservations::MonthPage(printed));
}
