/*
 * Lists the goods of one mode and supplies the record steps that RecordListWindow declares:
 * opening an entry and removing one. The constructor gives the base its delete question and
 * failure text, builds the table, places the four buttons and fills the list. listItems reads the
 * rows through Goods, and selectedItem turns the current row back into an item number. Editing
 * goes through the replaceable openDialog, removal straight to Goods::remove.
 */
#include "ui/sales/GoodsListWindow.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/sales/Goods.h"
#include "ui/common/EntryHelpers.h"
#include "ui/reports/ReportGrid.h"
#include "ui/sales/ExpenseItemDialog.h"
#include "ui/sales/SaleGoodsDialog.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

GoodsListWindow::GoodsListWindow(QWidget* owner, Database& db, int mode)
    : RecordListWindow(owner, {Goods::deleteQuestion(), deleteFailedText()}), db_(db), mode_(mode) {
    const bool sale = mode == Goods::SaleMode;
    setWindowTitle(sale ? QStringLiteral("판매상품 조회") : QStringLiteral("지출 내역"));
    const QVector<int> widths = sale ? Goods::saleWidths() : Goods::expenseItemWidths();
    int width = 24;
    for (int w : widths) width += w;
    setFixedSize(width, 480);
    goodsTable = makeReportGrid(this, sale ? Goods::saleHeads() : Goods::expenseItemHeads(), widths);
    goodsTable->setGeometry(0, 0, width, 432);
    goodsTable->setObjectName(QStringLiteral("goodsTable"));
    goodsTable->verticalHeader()->setDefaultSectionSize(19);
    addActions(goodsTable, QStringLiteral("상품등록"));
    // Distances from the right side of the window, matched by position with the buttons in the
    // loop below, so the two orders must stay the same. With a width of 500 the first button
    // starts at 120 and the last at 405.
    const int fromRight[] = {380, 285, 190, 95};
    int i = 0;
    for (QPushButton* b : {registerButton, editButton, deleteButton, closeButton})
        b->setGeometry(width - fromRight[i++], 442, 85, 28);
    // Each dialog is modal and gone when the call returns; its result is dropped.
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

void GoodsListWindow::listItems() {
    QVector<QStringList> rows;
    try {
        rows = mode_ == Goods::SaleMode ? Goods::saleRows(db_) : Goods::expenseItemRows(db_);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("list goods"), e);
        // The method goes on after the message with rows still empty, so a failed read ends in a
        // list without items.
        showInfo(readFailedText(e.text));
    }
    fillReportGrid(goodsTable, rows);
    // The price columns begin at 2: two of them for sale goods, one for expense items.
    const int priceColumns = mode_ == Goods::SaleMode ? 2 : 1;
    for (int r = 0; r < goodsTable->rowCount(); ++r) {
        goodsTable->item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        goodsTable->item(r, 0)->setBackground(goodsTable->palette().button());
        for (int c = 2; c < 2 + priceColumns; ++c) goodsTable->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (goodsTable->rowCount() > 0) goodsTable->selectRow(0);
}

int GoodsListWindow::selectedItem() const {
    const int row = goodsTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? goodsTable->item(row, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

bool GoodsListWindow::openEntry(int seq) {
    openDialog(seq);
    return true; // read again whether saved or not
}

// Reports a failed delete by returning false and logs the cause; it shows no message of its own,
// as the text for that was given to the base in the constructor.
bool GoodsListWindow::removeRecord(int seq) {
    try {
        Goods::remove(db_, seq);
        return true;
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("delete goods"), e);
        return false;
    }
}
