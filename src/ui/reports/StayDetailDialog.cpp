/*
 * Shows one stay with its details, times, charges and room events in a window that offers no
 * editing. showStay is the modal way in: it has createFor load the stay, then either runs the
 * dialog or tells the operator that the stay is gone. The constructor gets a loaded StayDetail and
 * copies its texts into labels and tables, so the open window needs no database access.
 */
#include "ui/reports/StayDetailDialog.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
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

// The text is decoded as UTF-8, which the Korean literals passed in need.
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
    // The box owns the group and the buttons; the group parameter only hands the pointer back to
    // the caller.
    auto* box = new QWidget(parent);
    box->setStyleSheet(QString::fromLatin1(ValueStyle));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 0, 4, 0);
    group = new QButtonGroup(box);
    for (int i = 0; i < names.size(); ++i) {
        auto* b = new QRadioButton(names[i], box);
        // Codes count from 1 and the buttons from 0: code 2 checks and enables the button with id
        // 1 and greys the other two.
        b->setChecked(code == i + 1);
        b->setEnabled(code == i + 1);
        // The chosen button stays enabled to remain readable, so the mouse and the focus are shut
        // out here to keep it from being operated.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
        group->addButton(b, i);
        row->addWidget(b);
    }
    return box;
}
}

StayDetailDialog::StayDetailDialog(QWidget* owner, const StayDetail& stay) : QDialog(owner) {
    setWindowTitle(QStringLiteral("입실정보"));
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    upper->setHorizontalSpacing(2);
    upper->setVerticalSpacing(2);
    roomNumberLabel = value(this, stay.roomNum);
    prepaidLabel = value(this, stay.inMoney);
    customerLabel = value(this, stay.member);
    guestsLabel = value(this, stay.person);
    carNumberLabel = value(this, stay.carNum);
    memoLabel = value(this, stay.memo);
    memoLabel->setWordWrap(true);
    upper->addWidget(caption(this, "객실번호"), 0, 0);
    upper->addWidget(roomNumberLabel, 0, 1);
    upper->addWidget(caption(this, "입실형식"), 0, 2);
    upper->addWidget(choices(this, inTypeGroup, {QStringLiteral("대실"), QStringLiteral("숙박"), QStringLiteral("장기")},
                             storedCode(stay.inType)), 0, 3);
    upper->addWidget(caption(this, "객실요금"), 1, 0);
    upper->addWidget(prepaidLabel, 1, 1);
    upper->addWidget(caption(this, "입금형식"), 1, 2);
    upper->addWidget(choices(this, paymentGroup, {QStringLiteral("선불"), QStringLiteral("후불"), QStringLiteral("카드")},
                             storedCode(stay.cashType)), 1, 3);
    upper->addWidget(caption(this, "고객명"), 2, 0);
    upper->addWidget(customerLabel, 2, 1);
    upper->addWidget(caption(this, "인원"), 2, 2);
    upper->addWidget(guestsLabel, 2, 3);
    upper->addWidget(caption(this, "차량번호"), 3, 0);
    upper->addWidget(carNumberLabel, 3, 1);
    upper->addWidget(caption(this, "메모"), 3, 2);
    upper->addWidget(memoLabel, 3, 3);
    upper->addWidget(caption(this, "시간"), 4, 0);
    timesTable = makeReportGrid(this, stayTimeHeads(), {105, 105, 105, 105});
    // The outer braces make a list of one row out of the stay's times.
    fillReportGrid(timesTable, {stay.times});
    // Leaves space for the header and the single row of 20 pixels, with 4 more for the frame.
    timesTable->setFixedHeight(timesTable->horizontalHeader()->sizeHint().height() + 24);
    timesTable->setSelectionMode(QAbstractItemView::NoSelection);
    upper->addWidget(timesTable, 4, 1, 1, 3);
    layout->addLayout(upper);

    splitter = new QSplitter(Qt::Vertical, this);
    chargeTable = makeReportGrid(splitter, stayChargeHeads(), stayChargeWidths());
    fillReportGrid(chargeTable, stay.charges);
    signalTable = makeReportGrid(splitter, staySignalHeads(), staySignalWidths());
    fillReportGrid(signalTable, stay.events);
    for (int r = 0; r < signalTable->rowCount(); ++r) {
        // Entry 1 of an event is the text that decides its colour. Every event has to bring a text
        // for each column, because fillReportGrid makes no item where a text is missing and the
        // loop below uses each one.
        const auto colour = signalTextColour(stay.events[r][1]);
        for (int c = 0; c < signalTable->columnCount(); ++c) {
            QTableWidgetItem* item = signalTable->item(r, c);
            item->setTextAlignment(Qt::AlignCenter);
            if (c == 0) item->setBackground(palette().button());
            else if (colour) item->setForeground(reportColour(*colour));
        }
    }
    splitter->addWidget(chargeTable);
    splitter->addWidget(signalTable);
    layout->addWidget(splitter, 1);

    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject); // Esc closes as well
    resize(600, 620);
}

StayDetailDialog::~StayDetailDialog() = default;

std::unique_ptr<StayDetailDialog> StayDetailDialog::createFor(QWidget* owner, RoomList& list, int stayNumber) {
    // loadStayDetail gives an empty result for a stay that is gone, passed on here as nullptr; a
    // DbError goes up to the caller.
    const auto stay = loadStayDetail(list.db(), roomNumbersOf(list), list.lookups().customers, stayNumber);
    if (!stay) return nullptr;
    return std::make_unique<StayDetailDialog>(owner, *stay);
}

bool StayDetailDialog::showStay(QWidget* owner, RoomList& list, int stayNumber) {
    std::unique_ptr<StayDetailDialog> view;
    try {
        view = createFor(owner, list, stayNumber);
    } catch (const DbError& e) {
        // A failed read leaves view null, so it ends in the same message and the same false as a
        // stay that is gone; the log keeps the difference.
        logSilentFailure(StayDetailSql::stay(stayNumber), e);
    }
    if (!view) {
        showInfo(stayGoneText());
        return false;
    }
    // exec() blocks until the window closes, and view then deletes the dialog even though owner is
    // its parent.
    view->exec();
    return true;
}
