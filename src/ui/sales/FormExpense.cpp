/*
 * Holds the expense book of a business day and the dialog that edits one of its entries. The list
 * window reads the picked day into list_ and shows it with a totals row. Its buttons pass an entry
 * number to openDialog, where 0 means a new entry, or delete the entry, and then fill the grid
 * again. The dialog writes to the database itself, so the list learns of a change only through
 * that new read.
 */
#include "ui/sales/FormExpense.h"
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

TForm_ExpenseInsert::TForm_ExpenseInsert(QWidget* owner, Database& db, int seq) : QDialog(owner), db_(db), seq_(seq) {
    setWindowTitle(QStringLiteral("지출등록"));
    setFixedSize(360, 290);
    int y = 12;
    // Uses the current y, so a caption has to be created before y is advanced to the next row.
    auto label = [this, &y](const char* text) { (new QLabel(QString::fromUtf8(text), this))->setGeometry(12, y + 2, 70, 22); };
    label("상품이름");
    cbox_Name = new QComboBox(this);
    cbox_Name->setGeometry(86, y, 260, 24);
    y += 30;
    label("수량");
    sedt_Qty = new QSpinBox(this);
    sedt_Qty->setRange(1, Expenses::MaxQty);
    sedt_Qty->setGeometry(86, y, 100, 24);
    y += 30;
    label("금액");
    sedt_Price = MakeAmountSpin(this, Expenses::MaxAmount, Expenses::AmountStep);
    sedt_Price->setGeometry(86, y, 140, 24);
    y += 30;
    label("기타");
    memo_Etc = new QPlainTextEdit(this);
    memo_Etc->setGeometry(86, y, 260, 110);
    // The note is 110 high and 10 are left below it. Three rows of 30 from 12 bring y to 102, so
    // the buttons stand at 222 and end at 250, inside the fixed height of 290.
    y += 120;
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setGeometry(166, y, 85, 28);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(261, y, 85, 28);

    // A failed read is only logged: the box stays empty, and btn_SaveClick then refuses to save
    // for want of an item.
    try {
        choices_ = Goods::ExpenseChoices(db_);
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("expense items"), e);
    }
    for (const ExpenseChoice& c : choices_) cbox_Name->addItem(c.name);
    // Clears the selection that the combo box makes by itself when its first item is added, so no
    // expense is booked on an item nobody chose.
    cbox_Name->setCurrentIndex(-1);
    if (seq_ > 0) {
        try {
            if (const std::optional<ExpenseEntry> e = Expenses::Read(db_, seq_)) {
                // An item renamed or deleted since stays unselected.
                int index = -1;
                // Entries are matched to the catalogue by name, and the first equal name wins.
                // When none matches, index stays -1 and the operator must select an item before
                // saving.
                for (int i = 0; i < choices_.size() && index < 0; ++i)
                    if (choices_[i].name == e->name) index = i;
                cbox_Name->setCurrentIndex(index);
                sedt_Qty->setValue(e->qty);
                sedt_Price->setValue(e->price);
                memo_Etc->setPlainText(FromStoredLines(e->etc));
            }
        } catch (const DbError& e) {
            LogSilentFailure(QStringLiteral("read expense ") + QString::number(seq_), e);
            ShowInfo(SaveFailedText());
        }
    }
    // Comes after the stored values are set, so loading an entry does not recalculate its amount,
    // which may differ from the catalogue price.
    connect(sedt_Qty, &QSpinBox::valueChanged, this, &TForm_ExpenseInsert::sedt_QtyChange);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_ExpenseInsert::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Beside the list it was opened from, never over its buttons.
    PlaceBeside(this, owner);
}

// Derives the amount from the item's price and the new quantity, replacing whatever stood there.
// The index is valid for choices_ because the box was filled from it in the same order.
void TForm_ExpenseInsert::sedt_QtyChange() {
    const int i = cbox_Name->currentIndex();
    if (i < 0 || i >= choices_.size()) return;
    sedt_Price->setValue(Expenses::AmountFor(choices_[i].price, sedt_Qty->value()));
}

// Checks first, writes second and closes last, so a refused check or a failed write leaves the
// dialog open with the input intact.
void TForm_ExpenseInsert::btn_SaveClick() {
    if (cbox_Name->currentIndex() < 0) {
        ShowInfo(QStringLiteral("지출 상품을 선택해 주십시오."));
        return;
    }
    ExpenseEntry e;
    e.seq = seq_;
    e.name = cbox_Name->currentText().trimmed();
    e.qty = sedt_Qty->value();
    e.price = sedt_Price->value();
    e.etc = ToStoredLines(memo_Etc->toPlainText().trimmed());
    // The converted text is checked and not the typed one, since its byte length is what has to
    // fit.
    if (!TypedTextsFit({{QStringLiteral("기타"), e.etc, Expenses::EtcBytes, memo_Etc}})) return;
    try {
        // seq_ decides between the two writes: 0 adds an entry, another number changes the entry
        // that has it.
        if (seq_ == 0) Expenses::Insert(db_, e);
        else Expenses::Update(db_, e);
    } catch (const DbError& err) {
        LogSilentFailure(QStringLiteral("save expense"), err);
        ShowInfo(SaveFailedText());
        return;
    }
    accept();
}

TForm_Expense::TForm_Expense(QWidget* owner, TRoomList& list) : QDialog(owner), roomList_(list), days_(list) {
    setWindowTitle(QStringLiteral("지출내역"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    DP = MakeDayPicker(this);
    Lbl_DateTerm = new QLabel(this);
    top->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    top->addWidget(DP);
    top->addWidget(Lbl_DateTerm);
    top->addStretch(1);
    layout->addLayout(top);
    SGrid = MakeReportGrid(this, Expenses::Heads(), Expenses::Widths());
    SGrid->verticalHeader()->setDefaultSectionSize(19);
    layout->addWidget(SGrid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    BitBtn3 = new QPushButton(QStringLiteral("지출등록"), this);
    BitBtn1 = new QPushButton(QStringLiteral("수정"), this);
    BitBtn2 = new QPushButton(QStringLiteral("삭제"), this);
    Btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {BitBtn3, BitBtn1, BitBtn2, Btn_Close}) bottom->addWidget(b);
    layout->addLayout(bottom);
    int width = 50;
    for (int w : Expenses::Widths()) width += w;
    resize(width, 520);

    connect(DP, &QDateEdit::dateChanged, this, &TForm_Expense::DPChange);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm_Expense::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm_Expense::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm_Expense::BitBtn2Click);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // A double click first makes its cell current, so the edit handler finds the clicked row. On
    // the totals row it does nothing.
    connect(SGrid, &QTableWidget::cellDoubleClicked, this, &TForm_Expense::BitBtn1Click);
    // The dialog is modal and lives on the stack, so it is gone when the handler goes on to Fill.
    openDialog = [this](int seq) {
        TForm_ExpenseInsert f(this, roomList_.db(), seq);
        f.exec();
    };
    // Keeps setDate from filling the list through DPChange just before the explicit Fill. The
    // block lasts until the constructor ends.
    const QSignalBlocker block(DP);
    DP->setDate(Clock::now().date());
    Fill();
}

// Reads the picked day and rebuilds the grid. list_ and the rows must change together, because
// SelectedEntry uses the grid row as an index into list_.seqs.
void TForm_Expense::Fill() {
    filledDate_ = DP->date();
    const DailyStayQuery q =
        days_.dayOf(filledDate_);
    Lbl_DateTerm->setText(ShortDateTimeText(q.start) + QStringLiteral(" ~ ") + ShortDateTimeText(q.end));
    try {
        list_ = Expenses::List(roomList_.db(), {q.start, q.end, true});
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("list expenses"), e);
        // An empty list leaves just the totals row, so no entry of the day shown before can be
        // opened or deleted.
        list_ = ExpenseList{};
        ShowInfo(ReadFailedText(e.text));
    }
    QVector<QStringList> rows = list_.rows;
    rows << list_.totals();
    FillReportGrid(SGrid, rows);
    for (int r = 0; r < SGrid->rowCount(); ++r) {
        SGrid->item(r, 0)->setBackground(SGrid->palette().button());
        for (int c : {0, 2, 3}) SGrid->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Skips the read when the date is the one already filled.
void TForm_Expense::DPChange() {
    if (DP->date() != filledDate_) Fill();
}

// Returns 0 when nothing is selected or the totals row is current, as that row lies one past the
// last number: row 4 for 4 entries.
int TForm_Expense::SelectedEntry() const {
    const int row = SGrid->currentRow();
    return row >= 0 && row < list_.seqs.size() ? list_.seqs[row] : 0;
}

void TForm_Expense::BitBtn3Click() {
    openDialog(0);
    Fill();
}

void TForm_Expense::BitBtn1Click() {
    const int seq = SelectedEntry();
    if (seq == 0) return;
    openDialog(seq);
    Fill();
}

// Asks before deleting, and fills again even after a failure, so the grid shows what the database
// really holds.
void TForm_Expense::BitBtn2Click() {
    const int seq = SelectedEntry();
    if (seq == 0) return;
    if (!AskConfirm(Goods::DeleteQuestion())) return;
    try {
        Expenses::Delete(roomList_.db(), seq);
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("delete expense"), e);
        ShowInfo(DeleteFailedText());
    }
    Fill();
}
