/*
 * Shows one stay in a modal dialog. Open() is the way in: it has Create() load the stay, and
 * either tells the operator that there is none or runs the dialog until it is closed. The
 * constructor copies the loaded StayDetail into labels, locked radio buttons and three tables. It
 * keeps no reference to the detail or the room list, so the open dialog does not follow later
 * changes to the stay.
 */
#include "ui/reports/FormInTypeInfo.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
#include "core/settings/RunState.h"
#include "ui/reports/ReportGrid.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const char* CaptionStyle = "background: purple; color: white; padding: 2px 6px;";
const char* ValueStyle = "background: white; color: black; padding: 2px 6px;";

// The Korean captions arrive as plain char text and are decoded as UTF-8; reading them as Latin-1,
// as is done for the ASCII style strings, would garble them.
QLabel* caption(QWidget* parent, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setStyleSheet(QString::fromLatin1(CaptionStyle));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(70);
    return l;
}

QLabel* value(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QString::fromLatin1(ValueStyle));
    l->setMinimumWidth(150);
    return l;
}

// Three choices as a read-only radio group; a code outside 1-3 picks none.
QWidget* choices(QWidget* parent, QButtonGroup*& group, const QStringList& names, int code) {
    auto* box = new QWidget(parent);
    box->setStyleSheet(QString::fromLatin1(ValueStyle));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 0, 4, 0);
    // Hands the new group back through the reference, so that the caller's member points to it.
    // The box owns it.
    group = new QButtonGroup(box);
    for (int i = 0; i < names.size(); ++i) {
        auto* b = new QRadioButton(names[i], box);
        // Codes count from 1 and the loop from 0: code 2 checks the second button, whose id in the
        // group is 1.
        b->setChecked(code == i + 1);
        b->setEnabled(code == i + 1);
        // The chosen button stays enabled so that it is not greyed out. Ignoring the mouse and
        // refusing the focus is what keeps the operator from working it.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
        group->addButton(b, i);
        row->addWidget(b);
    }
    return box;
}
}

TForm_InTypeInfo::TForm_InTypeInfo(QWidget* owner, const StayDetail& stay) : QDialog(owner) {
    setWindowTitle(QStringLiteral("입실정보"));
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    upper->setHorizontalSpacing(2);
    upper->setVerticalSpacing(2);
    Lbl_RNum = value(this, stay.roomNum);
    lbl_InMoney = value(this, stay.inMoney);
    lbl_Member = value(this, stay.member);
    lbl_Person = value(this, stay.person);
    lbl_Carnum = value(this, stay.carNum);
    lbl_memo = value(this, stay.memo);
    // A long memo wraps inside its column instead of widening the dialog.
    lbl_memo->setWordWrap(true);
    upper->addWidget(caption(this, "객실번호"), 0, 0);
    upper->addWidget(Lbl_RNum, 0, 1);
    upper->addWidget(caption(this, "입실형식"), 0, 2);
    // The order of the names is the meaning of the code: 1 is 대실, 2 is 숙박 and 3 is 장기. Reordering
    // them would show the wrong type.
    upper->addWidget(choices(this, rg_InType, {QStringLiteral("대실"), QStringLiteral("숙박"), QStringLiteral("장기")},
                             stay.inType), 0, 3);
    upper->addWidget(caption(this, "객실요금"), 1, 0);
    upper->addWidget(lbl_InMoney, 1, 1);
    upper->addWidget(caption(this, "입금형식"), 1, 2);
    // Ordered by code in the same way: 1 is 선불, 2 is 후불 and 3 is 카드.
    upper->addWidget(choices(this, rg_CashType, {QStringLiteral("선불"), QStringLiteral("후불"), QStringLiteral("카드")},
                             stay.cashType), 1, 3);
    upper->addWidget(caption(this, "고객명"), 2, 0);
    upper->addWidget(lbl_Member, 2, 1);
    upper->addWidget(caption(this, "인원"), 2, 2);
    upper->addWidget(lbl_Person, 2, 3);
    upper->addWidget(caption(this, "차량번호"), 3, 0);
    upper->addWidget(lbl_Carnum, 3, 1);
    upper->addWidget(caption(this, "메모"), 3, 2);
    upper->addWidget(lbl_memo, 3, 3);
    upper->addWidget(caption(this, "시간"), 4, 0);
    SGrid3 = MakeReportGrid(this, StayTimeHeads(), {105, 105, 105, 105});
    // The braces wrap the times into a list with one row, one cell under each heading.
    FillReportGrid(SGrid3, {stay.times});
    // Leaves 24 pixels under the header for that single row, so the table takes no height from the
    // lists below.
    SGrid3->setFixedHeight(SGrid3->horizontalHeader()->sizeHint().height() + 24);
    SGrid3->setSelectionMode(QAbstractItemView::NoSelection);
    upper->addWidget(SGrid3, 4, 1, 1, 3);
    layout->addLayout(upper);

    splitter = new QSplitter(Qt::Vertical, this);
    SGrid = MakeReportGrid(splitter, StayChargeHeads(), StayChargeWidths());
    FillReportGrid(SGrid, stay.charges);
    SGrid2 = MakeReportGrid(splitter, StaySignalHeads(), StaySignalWidths());
    FillReportGrid(SGrid2, stay.events);
    for (int r = 0; r < SGrid2->rowCount(); ++r) {
        // Row r of the table must still be stay.events[r] here, so any sorting would have to come
        // after this loop. The second cell of the event decides the colour.
        const auto colour = SignalTextColour(stay.events[r][1]);
        for (int c = 0; c < SGrid2->columnCount(); ++c) {
            QTableWidgetItem* item = SGrid2->item(r, c);
            item->setTextAlignment(Qt::AlignCenter);
            // The first column is shaded like a heading and keeps its text colour. The others are
            // coloured only if the event has a colour of its own.
            if (c == 0) item->setBackground(palette().button());
            else if (colour) item->setForeground(ReportColour(*colour));
        }
    }
    // The order of these two calls puts the charges above the events.
    splitter->addWidget(SGrid);
    splitter->addWidget(SGrid2);
    layout->addWidget(splitter, 1);

    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_Close);
    layout->addLayout(buttons);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject); // Esc closes as well
    resize(600, 620);
}

TForm_InTypeInfo::~TForm_InTypeInfo() = default;

// Returns null when no stay is found. A DbError is not caught here but passes on to the caller, as
// Open() expects.
std::unique_ptr<TForm_InTypeInfo> TForm_InTypeInfo::Create(QWidget* owner, TRoomList& list, int stayNumber) {
    const auto stay = LoadStayDetail(list.db(), RoomNumbersOf(list), CustomerNames, stayNumber);
    if (!stay) return nullptr;
    return std::make_unique<TForm_InTypeInfo>(owner, *stay);
}

bool TForm_InTypeInfo::Open(QWidget* owner, TRoomList& list, int stayNumber) {
    std::unique_ptr<TForm_InTypeInfo> view;
    try {
        view = Create(owner, list, stayNumber);
    } catch (const DbError& e) {
        // After a failed read view is still null, so this case takes the same branch as a missing
        // stay: a message, and false as the result.
        LogSilentFailure(StayDetailSql::stay(stayNumber), e);
    }
    if (!view) {
        ShowInfo(StayGoneText());
        return false;
    }
    // Blocks until the dialog is closed. view then deletes it on return, and the result is true
    // however it was closed.
    view->exec();
    return true;
}
