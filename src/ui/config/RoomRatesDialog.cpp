/*
 * Lets the user edit four rates per room in a table and choose whether Friday and Saturday count
 * as weekend. Rows come from roomRateRows and the check boxes from the list's settingsRecord, both
 * read once when the dialog is built. saveEntry first judges every cell as typed and stops at a
 * refusal with nothing written; only then does it convert the cells and call saveRoomRates.
 * Neither outcome closes the dialog, so the user can correct an entry and save again.
 */
#include "ui/config/RoomRatesDialog.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/BusinessDay.h"
#include "core/base/MessageBoxes.h"
#include "core/config/RoomRates.h"
#include "core/rooms/RoomList.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {
// Rate cells show "###,##0" of their whole number; the editor shows the raw text.
class RateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Formats for display only: a stored "120000" is painted as "120,000", while the editor opens
    // on the bare digits. English is fixed here so that the separator does not depend on the
    // locale passed in.
    QString displayText(const QVariant& value, const QLocale&) const override {
        return QLocale(QLocale::English).toString(rateOfText(value.toString()));
    }
    // The base call comes first since it copies the item's own settings into the option and might
    // undo the alignment.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};
}

RoomRatesDialog::RoomRatesDialog(QWidget* owner, RoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QStringLiteral("요금설정"));
    setFixedSize(582, 480);
    const QVector<RateRow> rows = roomRateRows(list_);
    rateTable = new QTableWidget(int(rows.size()), 5, this);
    rateTable->setGeometry(8, 8, 566, 410);
    rateTable->setHorizontalHeaderLabels({QStringLiteral("객실번호"), QStringLiteral("대실"), QStringLiteral("대실(주말)"),
                                      QStringLiteral("숙박"), QStringLiteral("숙박(주말)")});
    const int widths[] = {70, 100, 100, 100, 100};
    for (int c = 0; c < 5; ++c) rateTable->setColumnWidth(c, widths[c]);
    rateTable->verticalHeader()->hide();
    rateTable->verticalHeader()->setDefaultSectionSize(20);
    rateTable->setItemDelegateForColumn(1, new RateDelegate(rateTable));
    for (int c = 2; c < 5; ++c) rateTable->setItemDelegateForColumn(c, new RateDelegate(rateTable));
    for (int r = 0; r < rows.size(); ++r) {
        auto* num = new QTableWidgetItem(rows[r].num);
        // Leaves out the editable flag, because saveEntry takes the room number from this cell and
        // a changed number would send the rates to another room.
        num->setFlags(Qt::ItemIsEnabled);
        num->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        num->setBackground(palette().button());
        rateTable->setItem(r, 0, num);
        // Columns 1 to 4 follow this order, and saveEntry relies on it twice, for its titles and
        // for the RateRow fields.
        const int rates[] = {rows[r].rest, rows[r].wRest, rows[r].sleep, rows[r].wSleep};
        for (int c = 0; c < 4; ++c) rateTable->setItem(r, c + 1, new QTableWidgetItem(QString::number(rates[c])));
    }
    fridayCheck = new QCheckBox(QStringLiteral("금요일 주말에 포함"), this);
    fridayCheck->setGeometry(12, 432, 160, 24);
    fridayCheck->setChecked(isFlagOn(list_.settingsRecord->fridayRates)); // Sun holds the Friday flag
    saturdayCheck = new QCheckBox(QStringLiteral("토요일 주말에 포함"), this);
    saturdayCheck->setGeometry(176, 432, 160, 24);
    saturdayCheck->setChecked(isFlagOn(list_.settingsRecord->saturdayRates));
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setGeometry(384, 430, 90, 30);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(482, 430, 90, 30);
    connect(saveButton, &QPushButton::clicked, this, &RoomRatesDialog::saveEntry);
    // Closing goes straight to reject, so edits not yet saved are dropped without a question.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    centreOnScreen(this);
}

void RoomRatesDialog::saveEntry() {
    static const char* const titles[] = {"대실", "대실(주말)", "숙박", "숙박(주말)"};
    QVector<RateCell> typed;
    // Stays at -1 until a bad cell is found, which also marks that the first one is still to come.
    int firstRow = -1, firstColumn = -1;
    for (int r = 0; r < rateTable->rowCount(); ++r)
        for (int c = 1; c <= 4; ++c) {
            // An emptied or missing cell still goes to the check as empty text, so ratesRefusal
            // sees four entries for every room.
            const QString text = rateTable->item(r, c) ? rateTable->item(r, c)->text() : QString();
            typed.append({rateTable->item(r, 0)->text(), QString::fromUtf8(titles[c - 1]), text});
            if (firstRow < 0 && checkRateText(text) != RateProblem::None) {
                firstRow = r;
                firstColumn = c;
            }
        }
    // The message covers the whole table, but the cursor can go to one cell only, the first that
    // checkRateText objected to. The two checks have to agree, or there would be no cell to
    // select.
    if (const QString refusal = ratesRefusal(typed); !refusal.isEmpty()) {
        showInfo(refusal);
        rateTable->setCurrentCell(firstRow, firstColumn);
        rateTable->setFocus();
        return;
    }
    QVector<RateRow> rows;
    for (int r = 0; r < rateTable->rowCount(); ++r) {
        // Converting is left until the texts have passed, so a number made from a refused text
        // never reaches the save.
        auto cell = [&](int c) { return rateTable->item(r, c) ? rateOfText(rateTable->item(r, c)->text()) : 0; };
        rows << RateRow{rateTable->item(r, 0)->text(), cell(1), cell(2), cell(3), cell(4)};
    }
    // Rates and weekend flags go in one call, so one result answers for both.
    if (!saveRoomRates(list_, rows, fridayCheck->isChecked(), saturdayCheck->isChecked())) {
        showInfo(QStringLiteral("요금을 저장하지 못했습니다. 요금은 바뀌지 않았습니다."));
        return;
    }
    showInfo(QStringLiteral("저장되었습니다!"));
}
