#include "ui/sales/ExpensesWindow.h"
#include "core/base/DisplayTexts.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/rooms/RoomList.h"
#include "ui/common/EntryHelpers.h"
#include "platform/WindowPlacement.h"
#include "ui/common/TypedText.h"
#include "ui/reports/ReportGrid.h"
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

ExpenseDialog::ExpenseDialog(QWidget* owner, Database& db, int seq) : QDialog(owner), db_(db), seq_(seq) {
    setWindowTitle(QStringLiteral("지출등록"));
    setFixedSize(360, 290);
    int y = 12;
    auto label = [this, &y](const char* text) { (new QLabel(QString::fromUtf8(text), this))->setGeometry(12, y + 2, 70, 22); };
    label("상품이름");
    nameCombo = new QComboBox(this);
    nameCombo->setGeometry(86, y, 260, 24);
    y += 30;
    label("수량");
    quantitySpin = new QSpinBox(this);
    quantitySpin->setRange(1, Expenses::MaxQty);
    quantitySpin->setGeometry(86, y, 100, 24);
    y += 30;
    label("금액");
    priceSpin = makeAmountSpin(this, Expenses::MaxAmount, Expenses::AmountStep);
    priceSpin->setGeometry(86, y, 140, 24);
    y += 30;
    label("기타");
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setGeometry(86, y, 260, 110);
    y += 120;
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setGeometry(166, y, 85, 28);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(261, y, 85, 28);

    try {
        choices_ = Goods::expenseChoices(db_);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("expense items"), e);
    }
    for (const ExpenseChoice& c : choices_) nameCombo->addItem(c.name);
    nameCombo->setCurrentIndex(-1);
    if (seq_ > 0) {
        try {
            if (const std::optional<ExpenseEntry> e = Expenses::read(db_, seq_)) {
                // An item renamed or deleted since stays unselected.
                int index = -1;
                for (int i = 0; i < choices_.size() && index < 0; ++i)
                    if (choices_[i].name == e->name) index = i;
                nameCombo->setCurrentIndex(index);
                quantitySpin->setValue(e->qty);
                priceSpin->setValue(e->price);
                noteEdit->setPlainText(fromStoredLines(e->etc));
            }
        } catch (const DbError& e) {
            logSilentFailure(QStringLiteral("read expense ") + QString::number(seq_), e);
            showInfo(saveFailedText());
        }
    }
    connect(quantitySpin, &QSpinBox::valueChanged, this, &ExpenseDialog::quantityChanged);
    connect(saveButton, &QPushButton::clicked, this, &ExpenseDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Beside the list it was opened from, never over its buttons.
    placeBeside(this, owner);
}

void ExpenseDialog::quantityChanged() {
    const int i = nameCombo->currentIndex();
    if (i < 0 || i >= choices_.size()) return;
    priceSpin->setValue(Expenses::amountFor(choices_[i].price, quantitySpin->value()));
}

void ExpenseDialog::saveEntry() {
    if (nameCombo->currentIndex() < 0) {
        showInfo(QStringLiteral("지출 상품을 선택해 주십시오."));
        return;
    }
    ExpenseEntry e;
    e.seq = seq_;
    e.name = nameCombo->currentText().trimmed();
    e.qty = quantitySpin->value();
    e.price = priceSpin->value();
    e.etc = toStoredLines(noteEdit->toPlainText().trimmed());
    if (!typedTextsFit({{QStringLiteral("기타"), e.etc, Expenses::EtcBytes, noteEdit}})) return;
    try {
        if (seq_ == 0) Expenses::insert(db_, e);
        else Expenses::update(db_, e);
    } catch (const DbError& err) {
        logSilentFailure(QStringLiteral("save expense"), err);
        showInfo(saveFailedText());
        return;
    }
    accept();
}

ExpensesWindow::ExpensesWindow(QWidget* owner, RoomList& list) : QDialog(owner), roomList_(list), days_(list) {
    setWindowTitle(QStringLiteral("지출내역"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    dayEdit = makeDayPicker(this);
    dayRangeLabel = new QLabel(this);
    top->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    top->addWidget(dayEdit);
    top->addWidget(dayRangeLabel);
    top->addStretch(1);
    layout->addLayout(top);
    expenseTable = makeReportGrid(this, Expenses::heads(), Expenses::widths());
    expenseTable->verticalHeader()->setDefaultSectionSize(19);
    layout->addWidget(expenseTable, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    registerButton = new QPushButton(QStringLiteral("지출등록"), this);
    editButton = new QPushButton(QStringLiteral("수정"), this);
    deleteButton = new QPushButton(QStringLiteral("삭제"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {registerButton, editButton, deleteButton, closeButton}) bottom->addWidget(b);
    layout->addLayout(bottom);
    int width = 50;
    for (int w : Expenses::widths()) width += w;
    resize(width, 520);

    connect(dayEdit, &QDateEdit::dateChanged, this, &ExpensesWindow::dayChanged);
    connect(registerButton, &QPushButton::clicked, this, &ExpensesWindow::registerNew);
    connect(editButton, &QPushButton::clicked, this, &ExpensesWindow::editSelected);
    connect(deleteButton, &QPushButton::clicked, this, &ExpensesWindow::deleteSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(expenseTable, &QTableWidget::cellDoubleClicked, this, &ExpensesWindow::editSelected);
    openDialog = [this](int seq) {
        ExpenseDialog f(this, roomList_.db(), seq);
        f.exec();
    };
    const QSignalBlocker block(dayEdit);
    dayEdit->setDate(Clock::now().date());
    fill();
}

void ExpensesWindow::fill() {
    filledDate_ = dayEdit->date();
    const DailyStayQuery q =
        days_.dayOf(filledDate_);
    dayRangeLabel->setText(shortDateTimeText(q.start) + QStringLiteral(" ~ ") + shortDateTimeText(q.end));
    try {
        list_ = Expenses::entriesIn(roomList_.db(), {q.start, q.end, true});
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("list expenses"), e);
        list_ = ExpenseList{};
        showInfo(readFailedText(e.text));
    }
    QVector<QStringList> rows = list_.rows;
    rows << list_.totals();
    fillReportGrid(expenseTable, rows);
    for (int r = 0; r < expenseTable->rowCount(); ++r) {
        expenseTable->item(r, 0)->setBackground(expenseTable->palette().button());
        for (int c : {0, 2, 3}) expenseTable->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void ExpensesWindow::dayChanged() {
    if (dayEdit->date() != filledDate_) fill();
}

int ExpensesWindow::selectedEntry() const {
    const int row = expenseTable->currentRow();
    return row >= 0 && row < list_.seqs.size() ? list_.seqs[row] : 0;
}

void ExpensesWindow::registerNew() {
    openDialog(0);
    fill();
}

void ExpensesWindow::editSelected() {
    const int seq = selectedEntry();
    if (seq == 0) return;
    openDialog(seq);
    fill();
}

void ExpensesWindow::deleteSelected() {
    const int seq = selectedEntry();
    if (seq == 0) return;
    if (!askConfirm(Goods::deleteQuestion())) return;
    try {
        Expenses::remove(roomList_.db(), seq);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("delete expense"), e);
        showInfo(deleteFailedText());
    }
    fill();
}
