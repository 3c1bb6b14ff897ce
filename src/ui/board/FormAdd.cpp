/*
 * Lets the operator add sale goods to the stay of a room and take them off again. Each change goes
 * to session_, and only when that succeeds does Refresh clear the entry fields and load the list
 * of charges again. The amount is proposed from the price of the chosen goods but saved as it
 * stands in its spin. The session is finished in done, with the destructor as a second place for
 * it. Combo rows run one ahead of goods_, table rows level with charges_.
 */
#include "ui/board/FormAdd.h"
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

TForm_Add::TForm_Add(TRoom& room, QWidget* parent)
    : QDialog(parent), room_(room), session_(room, room.ESeq) {
    setWindowTitle(QStringLiteral("추가요금"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Lbl_RNum = new QLabel(room.Num, this);
    form->addRow(QStringLiteral("객실번호"), Lbl_RNum);
    cbox_Goods = new QComboBox(this);
    form->addRow(QStringLiteral("추가품목"), cbox_Goods);
    SEdt_Qty = new QSpinBox(this);
    SEdt_Qty->setRange(1, 999);
    form->addRow(QStringLiteral("수량"), SEdt_Qty);
    SEdt_AddCost = new QSpinBox(this);
    SEdt_AddCost->setRange(0, MaxDialogAmount);
    SEdt_AddCost->setSingleStep(1000);
    SEdt_AddCost->setGroupSeparatorShown(true);
    form->addRow(QStringLiteral("금액"), SEdt_AddCost);
    rg_CashType = new QButtonGroup(this);
    auto* cashRow = new QWidget(this);
    auto* cash = new QHBoxLayout(cashRow);
    cash->setContentsMargins(0, 0, 0, 0);
    const QStringList cashNames{QStringLiteral("선불"), QStringLiteral("후불"), QStringLiteral("카드")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(cashNames[i], cashRow);
        // Ids count from 1 because btn_SaveClick hands the checked id on as the payment type; 선불
        // is 1, 후불 2 and 카드 3.
        rg_CashType->addButton(b, i + 1);
        cash->addWidget(b);
    }
    // Without a first choice checkedId() would return -1 until the operator clicked a button.
    rg_CashType->button(1)->setChecked(true);
    form->addRow(QStringLiteral("입금형식"), cashRow);
    layout->addLayout(form);

    SGrid = new QTableWidget(0, 7, this);
    SGrid->setHorizontalHeaderLabels({QStringLiteral("순번"), QStringLiteral("추가품목"), QStringLiteral("발생시간"),
                                      QStringLiteral("수량"), QStringLiteral("금액"), QStringLiteral("입금형식"), QString()});
    const int widths[] = {40, 100, 105, 50, 100, 75};
    for (int c = 0; c < 6; ++c) SGrid->setColumnWidth(c, widths[c]);
    // Column 6 has no caption and no width of its own: it only holds the seq of the charge.
    SGrid->setColumnHidden(6, true);
    SGrid->verticalHeader()->hide();
    SGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGrid->setMinimumWidth(480);
    layout->addWidget(SGrid);

    btn_Delete = new QPushButton(QStringLiteral("삭제"), this);
    btn_Delete->setEnabled(false);
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_Delete);
    buttons->addStretch(1);
    buttons->addWidget(btn_Save);
    buttons->addWidget(btn_Close);
    layout->addLayout(buttons);

    // The prompt pushes the goods down by one row, so the third of them, goods_[2], is found at
    // combo row 3.
    cbox_Goods->addItem(QStringLiteral("품목선택"));
    // A failed read is told here and leaves ready_ false; the dialog is still built to the end,
    // with no goods to choose.
    try {
        goods_ = LoadSaleGoods(*room.List);
        ready_ = true;
    } catch (const DbError& e) {
        ShowInfo(QStringLiteral("판매 품목을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
    }
    for (const SaleGoods& g : goods_) cbox_Goods->addItem(g.name);

    // The slots are connected last so that filling the combo does not run them on a half-built
    // form.
    connect(cbox_Goods, &QComboBox::currentIndexChanged, this, &TForm_Add::cbox_GoodsChange);
    connect(SEdt_Qty, &QSpinBox::valueChanged, this, &TForm_Add::SEdt_QtyChange);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_Add::btn_SaveClick);
    connect(btn_Delete, &QPushButton::clicked, this, &TForm_Add::btn_DeleteClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(SGrid, &QTableWidget::itemSelectionChanged, this, [this] { btn_Delete->setEnabled(SGrid->currentRow() >= 0); });
    // Skipped after a failed read of the goods, which spares the operator a second message about
    // the same connection.
    if (ready_) ready_ = Refresh();
}

TForm_Add::~TForm_Add() {
    // Normally done() has stored the sums already; nothing may leave a destructor.
    try {
        // Runs even when done() came first, so finishing twice must do no harm.
        session_.finish();
    } catch (const std::exception& e) {
        fprintf(stderr, "extra charges of room %s: sums not stored: %s\n", qPrintable(room_.Num), e.what());
    }
}

void TForm_Add::done(int result) {
    // Finishing comes before QDialog::done, while the dialog has not yet ended, and covers closing
    // by button, Esc and the window frame alike.
    ShowingRecordErrors([this] { session_.finish(); });
    QDialog::done(result);
}

// Catches only DbError; other exceptions pass through to the caller.
bool TForm_Add::Refresh() {
    try {
        fillCharges();
        return true;
    } catch (const DbError& e) {
        ShowInfo(QStringLiteral("추가요금 내역을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
        return false;
    }
}

void TForm_Add::fillCharges() {
    Lbl_RNum->setText(room_.Num);
    {
        // Both resets are silent: otherwise the quantity going back to 1 would propose an amount
        // for goods that are about to be deselected. The amount is then zeroed by its own line.
        QSignalBlocker a(SEdt_Qty), b(cbox_Goods);
        SEdt_Qty->setValue(1);
        cbox_Goods->setCurrentIndex(0);
    }
    SEdt_AddCost->setValue(0);
    // The list is assigned only if the read succeeds. After a failure the old rows stay on screen
    // and still match charges_, although the entry fields are already reset.
    charges_ = LoadCharges(*room_.List, room_.ESeq, sum_);
    SGrid->setRowCount(int(charges_.size()));
    // Amounts get comma grouping whatever the system's language: 5000 becomes 5,000.
    const QLocale locale(QLocale::English);
    for (int r = 0; r < charges_.size(); ++r) {
        const ChargeRow& c = charges_[r];
        // The cells follow the header order, ending with the hidden seq; the first is a running
        // number from 1 and not a key.
        const QStringList cells{QString::number(r + 1), c.goodsName, ShortDateTimeText(c.at), QString::number(c.qty),
                                locale.toString(c.cost), CashTypeLabel(c.cashType), QString::number(c.seq)};
        for (int col = 0; col < cells.size(); ++col) SGrid->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    btn_Delete->setEnabled(false);
}

void TForm_Add::cbox_GoodsChange(int index) {
    // The bounds leave the amount untouched for the prompt row, and for -1 when nothing is
    // selected.
    if (index >= 1 && index <= goods_.size()) SEdt_AddCost->setValue(ClampedAmount(goods_[index - 1].price, 1));
}

void TForm_Add::SEdt_QtyChange(int qty) {
    const int index = cbox_Goods->currentIndex();
    // Proposes anew at each change of quantity, so an amount edited before that is lost.
    if (index >= 1 && index <= goods_.size()) SEdt_AddCost->setValue(ClampedAmount(goods_[index - 1].price, qty));
}

void TForm_Add::btn_SaveClick() {
    const int index = cbox_Goods->currentIndex();
    // The same bounds as in the change slots: row 0 is only the prompt and would give goods_[-1].
    if (index < 1 || index > goods_.size()) {
        ShowInfo(QStringLiteral("추가품목을 선택해 주셔야 합니다."));
        return;
    }
    // A refused booking returns before Refresh, so goods, quantity and amount stay ready for
    // another press of the button.
    if (!session_.add(goods_[index - 1], SEdt_Qty->value(), SEdt_AddCost->value(), rg_CashType->checkedId())) {
        ShowInfo(QStringLiteral("추가요금을 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    Refresh();
}

void TForm_Add::btn_DeleteClick() {
    const int row = SGrid->currentRow();
    // Covers the case of no current row, where currentRow() gives -1.
    if (row < 0 || row >= charges_.size()) return;
    if (!AskConfirm(QStringLiteral("선택한 추가요금정보를 삭제하시겠습니까?"))) return;
    // charges_[row] is the charge the operator sees in that row, because fillCharges writes the
    // table in the same order and sorting is not turned on.
    if (!session_.remove(charges_[row])) {
        ShowInfo(QStringLiteral("추가요금을 삭제하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    Refresh();
}
