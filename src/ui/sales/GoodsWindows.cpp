/*
 * Holds both halves of goods upkeep: an entry dialog for one item and a list window that opens it.
 * Both take a mode and treat whatever is not SaleMode as expense items; the small classes for the
 * two kinds just fix that mode. Control runs from a button to the selected item number, on to the
 * dialog or to Goods::remove, and back to listItems. The database is the one thing the two halves
 * share, so the list is refilled after every action that may have changed it.
 */
#include "ui/sales/GoodsWindows.h"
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
    setFixedSize(360, sale ? 290 : 260);
    int y = 12;
    // Places the label 2 below the current y to line up with the taller field beside it. It sees
    // later changes of y because it captures it by reference.
    auto label = [this, &y](const QString& text) { (new QLabel(text, this))->setGeometry(12, y + 2, 70, 22); };
    label(QStringLiteral("상품이름"));
    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(86, y, 260, 24);
    y += 30;
    // This row moves everything after it down by 30: the note field starts at 102 for sale goods
    // and at 72 for expense items.
    if (sale) {
        label(QStringLiteral("판매가격"));
        salePriceSpin = makeAmountSpin(this, Goods::MaxPrice);
        salePriceSpin->setGeometry(86, y, 140, 24);
        y += 30;
    }
    label(sale ? QStringLiteral("구입가격") : QStringLiteral("가격"));
    purchasePriceSpin = makeAmountSpin(this, Goods::MaxPrice);
    purchasePriceSpin->setGeometry(86, y, 140, 24);
    y += 30;
    label(QStringLiteral("기타"));
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setGeometry(86, y, 260, 110);
    y += 120;
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setGeometry(166, y, 85, 28);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(261, y, 85, 28);
    connect(saveButton, &QPushButton::clicked, this, &GoodsEntryDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Loads the stored item when editing. A seq of 0 means a new item, for which the fields stay
    // blank and no read is made.
    if (seq_ > 0) {
        try {
            if (const std::optional<GoodsItem> item = Goods::read(db_, seq_)) {
                nameEdit->setText(item->name);
                if (salePriceSpin) salePriceSpin->setValue(item->outPrice);
                purchasePriceSpin->setValue(item->inPrice);
                // The stored note has its own form of line breaks, so it is converted here and
                // turned back with toStoredLines when saving.
                noteEdit->setPlainText(fromStoredLines(item->etc));
            }
        } catch (const DbError& e) {
            logSilentFailure(QStringLiteral("read goods ") + QString::number(seq_), e);
            showInfo(saveFailedText());
        }
    }
    centreOnScreen(this);
}

// Checks and stores what was typed, using the seq given at construction to tell an edit from a new
// item. It closes the dialog on success alone, so a user who meets a refusal or an error can
// correct the fields and press save again.
void GoodsEntryDialog::saveEntry() {
    GoodsItem item;
    item.seq = seq_;
    item.mode = mode_;
    item.name = nameEdit->text();
    // Expense items have no sale price field, so their outPrice is stored as 0.
    item.outPrice = salePriceSpin ? salePriceSpin->value() : 0;
    item.inPrice = purchasePriceSpin->value();
    item.etc = toStoredLines(noteEdit->toPlainText().trimmed());
    // Both texts are measured against byte limits before the save; if one does not fit, nothing is
    // written and the dialog stays.
    if (!typedTextsFit({{QStringLiteral("상품이름"), item.name.trimmed(), Goods::NameBytes, nameEdit},
                        {QStringLiteral("기타"), item.etc, Goods::EtcBytes, noteEdit}}))
        return;
    try {
        // The duplicate case must be tested apart from the catch below, because it does not throw;
        // without this test a refused item would close the dialog as if it had been saved.
        if (Goods::save(db_, item) == Goods::SaveResult::DuplicateName) {
            showInfo(Goods::duplicateNameMessage(mode_));
            return;
        }
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("save goods"), e);
        showInfo(saveFailedText());
        return;
    }
    accept();
}

SaleGoodsDialog::SaleGoodsDialog(QWidget* owner, Database& db, int seq)
    : GoodsEntryDialog(owner, db, Goods::SaleMode, seq) {}
ExpenseItemDialog::ExpenseItemDialog(QWidget* owner, Database& db, int seq)
    : GoodsEntryDialog(owner, db, Goods::expenseMode, seq) {}

GoodsListWindow::GoodsListWindow(QWidget* owner, Database& db, int mode) : QDialog(owner), db_(db), mode_(mode) {
    const bool sale = mode == Goods::SaleMode;
    setWindowTitle(sale ? QStringLiteral("판매상품 조회") : QStringLiteral("지출 내역"));
    const QVector<int> widths = sale ? Goods::saleWidths() : Goods::expenseItemWidths();
    // The window has a fixed size, so its width is worked out from the columns: their sum plus 24.
    int width = 24;
    for (int w : widths) width += w;
    setFixedSize(width, 480);
    goodsTable = makeReportGrid(this, sale ? Goods::saleHeads() : Goods::expenseItemHeads(), widths);
    goodsTable->setGeometry(0, 0, width, 432);
    goodsTable->verticalHeader()->setDefaultSectionSize(19);
    // fromRight is measured to the left edge of the button. For a window 500 wide, 380 puts it at
    // 120 and 95 puts it at 405, where it ends at 490.
    auto button = [this, width](const char* caption, int fromRight) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(width - fromRight, 442, 85, 28);
        return b;
    };
    registerButton = button("상품등록", 380);
    editButton = button("수정", 285);
    deleteButton = button("삭제", 190);
    closeButton = button("닫기", 95);
    connect(registerButton, &QPushButton::clicked, this, &GoodsListWindow::registerNew);
    connect(editButton, &QPushButton::clicked, this, &GoodsListWindow::editSelected);
    connect(deleteButton, &QPushButton::clicked, this, &GoodsListWindow::deleteSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(goodsTable, &QTableWidget::cellDoubleClicked, this, &GoodsListWindow::editSelected);
    // Set up before any button can be clicked, since calling an empty std::function throws. The
    // lambda reads mode_ and db_ through this and so must not outlive the window.
    openDialog = [this](int seq) {
        if (mode_ == Goods::SaleMode) {
            SaleGoodsDialog f(this, db_, seq);
            f.exec();
        } else {
            ExpenseItemDialog f(this, db_, seq);
            f.exec();
        }
    };
    listItems();
    centreOnScreen(this);
}

// Refills the table from the database and formats it. A read error is logged and shown, then the
// fill goes on with no rows, so old entries do not stay behind to be edited or deleted.
void GoodsListWindow::listItems() {
    QVector<QStringList> rows;
    try {
        rows = mode_ == Goods::SaleMode ? Goods::saleRows(db_) : Goods::expenseItemRows(db_);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("list goods"), e);
        showInfo(readFailedText(e.text));
    }
    fillReportGrid(goodsTable, rows);
    // Column 2 is the first price; sale goods have a second one in column 3, so the loop below
    // ends before column 4 for them and before column 3 for expense items.
    const int priceColumns = mode_ == Goods::SaleMode ? 2 : 1;
    for (int r = 0; r < goodsTable->rowCount(); ++r) {
        goodsTable->item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        goodsTable->item(r, 0)->setBackground(goodsTable->palette().button());
        for (int c = 2; c < 2 + priceColumns; ++c) goodsTable->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Gives edit and delete a target at once. An empty table is skipped, and selectedItem then
    // returns 0.
    if (goodsTable->rowCount() > 0) goodsTable->selectRow(0);
}

// Takes the item number from the text in column 0 of the current row. 0 is free to mean no item,
// as it also stands for a new entry and is not used for a stored one.
int GoodsListWindow::selectedItem() const {
    const int row = goodsTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? goodsTable->item(row, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

// Passes 0 whatever row is selected, so a selection cannot turn a new entry into an edit.
void GoodsListWindow::registerNew() {
    openDialog(0);
    listItems();
}

void GoodsListWindow::editSelected() {
    const int seq = selectedItem();
    // Without this return, 0 would reach openDialog and open the dialog for a new item instead of
    // an edit.
    if (seq == 0) return;
    openDialog(seq);
    listItems();
}

// Deletes the selected item once the user has agreed. With no selection or a refusal it returns
// early and the table is left as it was, selection included.
void GoodsListWindow::deleteSelected() {
    const int seq = selectedItem();
    if (seq == 0) return;
    if (!askConfirm(Goods::deleteQuestion())) return;
    try {
        Goods::remove(db_, seq);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("delete goods"), e);
        showInfo(deleteFailedText());
    }
    // Runs after success and failure alike and moves the selection to the first row.
    listItems();
}

SaleGoodsWindow::SaleGoodsWindow(QWidget* owner, Database& db) : GoodsListWindow(owner, db, Goods::SaleMode) {}
ExpenseItemsWindow::ExpenseItemsWindow(QWidget* owner, Database& db) : GoodsListWindow(owner, db, Goods::expenseMode) {}
