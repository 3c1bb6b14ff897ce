/*
 * Books sale goods on the stay of a room and removes booked ones, both through one
 * ExtraChargeSession that lives as long as the dialog. Choosing goods or a quantity proposes an
 * amount that can still be edited; a successful save or delete is followed by refresh, which
 * resets the entry fields and reads the charges back. Closing goes through done, which finishes
 * the session. goods_ matches the combo rows shifted by one, and charges_ matches the table rows
 * one to one.
 */
#include "ui/board/ExtraChargesDialog.h"
#include "core/rooms/RecordErrors.h"
#include <cstdio>
#include "core/rooms/Room.h"
#include "core/base/DisplayTexts.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/RoomList.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

ExtraChargesDialog::ExtraChargesDialog(Room& room, QWidget* parent)
    : QDialog(parent), room_(room), session_(room, room.staySeq) {
    setWindowTitle(QStringLiteral("추가요금"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    roomNumberLabel = new QLabel(room.roomNumber, this);
    form->addRow(QStringLiteral("객실번호"), roomNumberLabel);
    goodsCombo = new QComboBox(this);
    form->addRow(QStringLiteral("추가품목"), goodsCombo);
    quantitySpin = new QSpinBox(this);
    quantitySpin->setRange(1, 999);
    form->addRow(QStringLiteral("수량"), quantitySpin);
    extraCostSpin = new QSpinBox(this);
    extraCostSpin->setRange(0, MaxDialogAmount);
    extraCostSpin->setSingleStep(1000);
    extraCostSpin->setGroupSeparatorShown(true);
    form->addRow(QStringLiteral("금액"), extraCostSpin);
    paymentGroup = new QButtonGroup(this);
    auto* cashRow = new QWidget(this);
    auto* cash = new QHBoxLayout(cashRow);
    cash->setContentsMargins(0, 0, 0, 0);
    const QStringList cashNames{QStringLiteral("선불"), QStringLiteral("후불"), QStringLiteral("카드")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(cashNames[i], cashRow);
        // The ids run from 1 in the order of the captions, and saveEntry casts the checked id
        // straight to PaymentType. Reordering the captions would therefore book another payment
        // type.
        paymentGroup->addButton(b, i + 1);
        cash->addWidget(b);
    }
    // One button is checked from the start and the group is exclusive, so checkedId() has a real
    // id when an entry is saved.
    paymentGroup->button(1)->setChecked(true);
    form->addRow(QStringLiteral("입금형식"), cashRow);
    layout->addLayout(form);

    chargeTable = new QTableWidget(0, 7, this);
    chargeTable->setHorizontalHeaderLabels({QStringLiteral("순번"), QStringLiteral("추가품목"), QStringLiteral("발생시간"),
                                      QStringLiteral("수량"), QStringLiteral("금액"), QStringLiteral("입금형식"), QString()});
    const int widths[] = {40, 100, 105, 50, 100, 75};
    for (int c = 0; c < 6; ++c) chargeTable->setColumnWidth(c, widths[c]);
    // The seventh column carries the charge's seq, out of the operator's sight.
    chargeTable->setColumnHidden(6, true);
    chargeTable->verticalHeader()->hide();
    chargeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    chargeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    chargeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chargeTable->setMinimumWidth(480);
    layout->addWidget(chargeTable);

    deleteButton = new QPushButton(QStringLiteral("삭제"), this);
    deleteButton->setEnabled(false);
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // This prompt takes row 0, so combo row 1 stands for goods_[0]; the slots subtract 1 for that
    // reason.
    goodsCombo->addItem(QStringLiteral("품목선택"));
    // If the goods cannot be read, goods_ stays empty and ready_ false, and the combo holds only
    // the prompt.
    try {
        goods_ = loadSaleGoods(*room.roomList);
        ready_ = true;
    } catch (const DbError& e) {
        showInfo(QStringLiteral("판매 품목을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
    }
    for (const SaleGoods& g : goods_) goodsCombo->addItem(g.name);

    // Connected after the combo is filled, because the first item added already moves its index
    // from -1 to 0.
    connect(goodsCombo, &QComboBox::currentIndexChanged, this, &ExtraChargesDialog::goodsChosen);
    connect(quantitySpin, &QSpinBox::valueChanged, this, &ExtraChargesDialog::quantityChanged);
    connect(saveButton, &QPushButton::clicked, this, &ExtraChargesDialog::saveEntry);
    connect(deleteButton, &QPushButton::clicked, this, &ExtraChargesDialog::deleteCharge);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(chargeTable, &QTableWidget::itemSelectionChanged, this, [this] { deleteButton->setEnabled(chargeTable->currentRow() >= 0); });
    // The charges are read only when the goods could be, so a lost connection is reported once and
    // not twice. ready() then tells whether both reads succeeded.
    if (ready_) ready_ = refresh();
}

ExtraChargesDialog::~ExtraChargesDialog() {
    // Normally done() has stored the sums already; nothing may leave a destructor.
    try {
        // Reached after done() has already finished the session too, so finish() has to accept a
        // second call.
        session_.finish();
    } catch (const std::exception& e) {
        fprintf(stderr, "extra charges of room %s: sums not stored: %s\n", qPrintable(room_.roomNumber), e.what());
    }
}

void ExtraChargesDialog::done(int result) {
    // QDialog sends both accept and reject through done(), so the sums are stored whichever way
    // the dialog closes, and before exec() returns to its caller.
    showingRecordErrors([this] { session_.finish(); });
    QDialog::done(result);
}

// Turns a DbError into a message and false. The constructor keeps the result in ready_; after a
// save or delete the message alone is enough.
bool ExtraChargesDialog::refresh() {
    try {
        fillCharges();
        return true;
    } catch (const DbError& e) {
        showInfo(QStringLiteral("추가요금 내역을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
        return false;
    }
}

void ExtraChargesDialog::fillCharges() {
    roomNumberLabel->setText(room_.roomNumber);
    {
        // With signals on, setting the quantity to 1 would run quantityChanged while the old goods
        // are still selected and propose an amount for them.
        QSignalBlocker a(quantitySpin), b(goodsCombo);
        quantitySpin->setValue(1);
        goodsCombo->setCurrentIndex(0);
    }
    extraCostSpin->setValue(0);
    // When this throws, charges_ and the table both keep the earlier list, so row numbers still
    // lead to the right charge.
    charges_ = loadCharges(*room_.roomList, room_.staySeq, sum_);
    chargeTable->setRowCount(int(charges_.size()));
    // A fixed locale groups the amounts the same way on every computer: 12000 shows as 12,000.
    const QLocale locale(QLocale::English);
    for (int r = 0; r < charges_.size(); ++r) {
        const ChargeRow& c = charges_[r];
        const QStringList cells{QString::number(r + 1), c.goodsName, shortDateTimeText(c.at), QString::number(c.qty),
                                locale.toString(c.cost), cashTypeLabel(c.cashType), QString::number(c.seq)};
        for (int col = 0; col < cells.size(); ++col) chargeTable->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    deleteButton->setEnabled(false);
}

void ExtraChargesDialog::goodsChosen(int index) {
    // Row 0, the prompt, and -1 leave the amount as it is; row 2 takes the price of goods_[1].
    if (index >= 1 && index <= goods_.size()) extraCostSpin->setValue(clampedAmount(goods_[index - 1].price, 1));
}

void ExtraChargesDialog::quantityChanged(int qty) {
    const int index = goodsCombo->currentIndex();
    // Replaces an amount typed by hand, so a special price has to be entered after the quantity.
    if (index >= 1 && index <= goods_.size()) extraCostSpin->setValue(clampedAmount(goods_[index - 1].price, qty));
}

void ExtraChargesDialog::saveEntry() {
    const int index = goodsCombo->currentIndex();
    // Keeps the prompt row and an empty selection from reaching goods_[index - 1].
    if (index < 1 || index > goods_.size()) {
        showInfo(QStringLiteral("추가품목을 선택해 주셔야 합니다."));
        return;
    }
    // The amount is taken from its spin and not worked out again from the price, so an amount
    // changed by hand is what gets booked. On failure the entry fields stay filled for another
    // try.
    if (!session_.add(goods_[index - 1], quantitySpin->value(), extraCostSpin->value(), PaymentType(paymentGroup->checkedId()))) {
        showInfo(QStringLiteral("추가요금을 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    refresh();
}

void ExtraChargesDialog::deleteCharge() {
    const int row = chargeTable->currentRow();
    // currentRow() is -1 when no row is current.
    if (row < 0 || row >= charges_.size()) return;
    if (!askConfirm(QStringLiteral("선택한 추가요금정보를 삭제하시겠습니까?"))) return;
    // The charge is found by its row number, which holds only as long as the table shows charges_
    // in its own order; sorting the table would break it.
    if (!session_.remove(charges_[row])) {
        showInfo(QStringLiteral("추가요금을 삭제하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    refresh();
}
