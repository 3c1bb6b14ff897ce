/*
 * Provides the goods lists and the dialog for one item, each written once and told by a mode
 * whether it handles sale goods or expense items. The four TForm classes add nothing but that
 * mode. A list reads its rows in List, takes the item number from column 0 of the current row and
 * passes it to openDialog or to Goods::Delete, then reads the rows again. The entry dialog loads
 * and saves through Goods by itself, so the list learns of a change by that second read alone.
 */
#include "ui/sales/GoodsForms.h"
#include "core/base/Cp949.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/sales/Goods.h"
#include "ui/common/TypedText.h"
#include "ui/reports/ReportGrid.h"
#include "ui/common/EntryHelpers.h"
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>

GoodsEntryDialog::GoodsEntryDialog(QWidget* owner, Database& db, int mode, int seq)
    : QDialog(owner), db_(db), mode_(mode), seq_(seq) {
    const bool sale = mode == Goods::SaleMode;
    setWindowTitle(sale ? QStringLiteral("판매상품 등록") : QStringLiteral("지출상품 등록"));
    // The sale price row takes 30 more, which is the difference between the two heights.
    setFixedSize(360, sale ? 290 : 260);
    int y = 12;
    auto label = [this, &y](const QString& text) { (new QLabel(text, this))->setGeometry(12, y + 2, 70, 22); };
    label(QStringLiteral("상품이름"));
    edt_Name = new QLineEdit(this);
    edt_Name->setGeometry(86, y, 260, 24);
    y += 30;
    if (sale) {
        label(QStringLiteral("판매가격"));
        // Made for sale goods alone; for expense items sedt_Out stays null, and both the loading
        // below and btn_SaveClick test for that.
        sedt_Out = MakeAmountSpin(this, Goods::MaxPrice);
        sedt_Out->setGeometry(86, y, 140, 24);
        y += 30;
    }
    label(sale ? QStringLiteral("구입가격") : QStringLiteral("가격"));
    sedt_In = MakeAmountSpin(this, Goods::MaxPrice);
    sedt_In->setGeometry(86, y, 140, 24);
    y += 30;
    label(QStringLiteral("기타"));
    memo_Etc = new QPlainTextEdit(this);
    memo_Etc->setGeometry(86, y, 260, 110);
    y += 120;
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setGeometry(166, y, 85, 28);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(261, y, 85, 28);
    connect(btn_Save, &QPushButton::clicked, this, &GoodsEntryDialog::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    // A new entry has seq 0, skips the read and starts with blank fields.
    if (seq_ > 0) {
        try {
            if (const std::optional<GoodsItem> item = Goods::Read(db_, seq_)) {
                edt_Name->setText(item->name);
                if (sedt_Out) sedt_Out->setValue(item->outPrice);
                sedt_In->setValue(item->inPrice);
                memo_Etc->setPlainText(FromStoredLines(item->etc));
            }
        } catch (const DbError& e) {
            LogSilentFailure(QStringLiteral("read goods ") + QString::number(seq_), e);
            ShowInfo(SaveFailedText());
        }
    }
    CentreOnScreen(this);
}

// Builds the item from the fields and tries to store it. The early returns leave the dialog open
// with its fields untouched; accept is reached after a save that neither threw nor reported a
// duplicate name.
void GoodsEntryDialog::btn_SaveClick() {
    GoodsItem item;
    item.seq = seq_;
    item.mode = mode_;
    item.name = edt_Name->text();
    item.outPrice = sedt_Out ? sedt_Out->value() : 0;
    item.inPrice = sedt_In->value();
    item.etc = ToStoredLines(memo_Etc->toPlainText().trimmed());
    // Runs before the database is touched. The limits are in bytes, not characters, and the widget
    // goes along with each text so that the check knows which field it belongs to.
    if (!TypedTextsFit({{QStringLiteral("상품이름"), item.name.trimmed(), Goods::NameBytes, edt_Name},
                        {QStringLiteral("기타"), item.etc, Goods::EtcBytes, memo_Etc}}))
        return;
    try {
        if (Goods::Save(db_, item) == Goods::SaveResult::DuplicateName) {
            ShowInfo(Goods::DuplicateNameMessage(mode_));
            return;
        }
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("save goods"), e);
        ShowInfo(SaveFailedText());
        return;
    }
    accept();
}

TForm_GInsert::TForm_GInsert(QWidget* owner, Database& db, int seq)
    : GoodsEntryDialog(owner, db, Goods::SaleMode, seq) {}
TForm_GEInsert::TForm_GEInsert(QWidget* owner, Database& db, int seq)
    : GoodsEntryDialog(owner, db, Goods::ExpenseMode, seq) {}

GoodsListForm::GoodsListForm(QWidget* owner, Database& db, int mode) : QDialog(owner), db_(db), mode_(mode) {
    const bool sale = mode == Goods::SaleMode;
    setWindowTitle(sale ? QStringLiteral("판매상품 조회") : QStringLiteral("지출 내역"));
    const QVector<int> widths = sale ? Goods::SaleWidths() : Goods::ExpenseItemWidths();
    // Starts with 24 beyond the columns; widths of 50, 200 and 100 would give a window 374 wide.
    int width = 24;
    for (int w : widths) width += w;
    setFixedSize(width, 480);
    SGrid = MakeReportGrid(this, sale ? Goods::SaleHeads() : Goods::ExpenseItemHeads(), widths);
    SGrid->setGeometry(0, 0, width, 432);
    SGrid->verticalHeader()->setDefaultSectionSize(19);
    // Places a button by the distance of its left edge from the right side of the window. The
    // distances differ by 95, a button of 85 and a gap of 10, so the last one ends 10 short of the
    // edge.
    auto button = [this, width](const char* caption, int fromRight) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(width - fromRight, 442, 85, 28);
        return b;
    };
    BitBtn3 = button("상품등록", 380);
    BitBtn1 = button("수정", 285);
    BitBtn2 = button("삭제", 190);
    Btn_Close = button("닫기", 95);
    connect(BitBtn3, &QPushButton::clicked, this, &GoodsListForm::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &GoodsListForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &GoodsListForm::BitBtn2Click);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // A double click acts like the edit button; the slot takes no arguments, so the clicked row
    // reaches it as the current row.
    connect(SGrid, &QTableWidget::cellDoubleClicked, this, &GoodsListForm::BitBtn1Click);
    // The dialog lives on the stack and exec returns when it is closed, so the callers can read
    // the list again right after openDialog. Anything that replaces this function must have
    // finished its work on return too.
    openDialog = [this](int seq) {
        if (mode_ == Goods::SaleMode) {
            TForm_GInsert f(this, db_, seq);
            f.exec();
        } else {
            TForm_GEInsert f(this, db_, seq);
            f.exec();
        }
    };
    List();
    CentreOnScreen(this);
}

void GoodsListForm::List() {
    QVector<QStringList> rows;
    try {
        rows = mode_ == Goods::SaleMode ? Goods::SaleRows(db_) : Goods::ExpenseItemRows(db_);
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("list goods"), e);
        ShowInfo(ReadFailedText(e.text));
    }
    // After a failed read rows is still empty, so the grid is filled with no items and not left
    // with the earlier ones.
    FillReportGrid(SGrid, rows);
    // Prices start at column 2: sale goods have them in columns 2 and 3, expense items in column
    // 2. A change to the column order must be matched here.
    const int priceColumns = mode_ == Goods::SaleMode ? 2 : 1;
    for (int r = 0; r < SGrid->rowCount(); ++r) {
        // These calls use the cell without a null test, so they depend on the fill having put an
        // item in column 0 and in the price columns of every row.
        SGrid->item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SGrid->item(r, 0)->setBackground(SGrid->palette().button());
        for (int c = 2; c < 2 + priceColumns; ++c) SGrid->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The selection goes back to the first row after every fill, also after an edit further down.
    if (SGrid->rowCount() > 0) SGrid->selectRow(0);
}

// Reads the number from the text of column 0, so that column must go on showing the plain seq. No
// current row, a missing cell or a text that is not a number gives 0.
int GoodsListForm::SelectedItem() const {
    const int row = SGrid->currentRow();
    const QTableWidgetItem* item = row >= 0 ? SGrid->item(row, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

void GoodsListForm::BitBtn3Click() {
    openDialog(0);
    List();
}

void GoodsListForm::BitBtn1Click() {
    const int seq = SelectedItem();
    if (seq == 0) return;
    openDialog(seq);
    // Read again whether or not the dialog saved, since openDialog returns no result.
    List();
}

void GoodsListForm::BitBtn2Click() {
    const int seq = SelectedItem();
    if (seq == 0) return;
    // Asked after the check for a selection, so the question does not appear when there is nothing
    // to delete.
    if (!AskConfirm(Goods::DeleteQuestion())) return;
    try {
        Goods::Delete(db_, seq);
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("delete goods"), e);
        ShowInfo(DeleteFailedText());
    }
    // Also reached after a failed delete, so the grid shows what the database holds at that point.
    List();
}

TForm_GList::TForm_GList(QWidget* owner, Database& db) : GoodsListForm(owner, db, Goods::SaleMode) {}
TForm_GEList::TForm_GEList(QWidget* owner, Database& db) : GoodsListForm(owner, db, Goods::ExpenseMode) {}
