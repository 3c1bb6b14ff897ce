/*
 * Builds the dialog for editing room rates: one table row per room with four rate columns, and two
 * check boxes that count Friday and Saturday as weekend. The constructor fills the table from
 * RoomRateRows and the boxes from the list's Global record; from then on the widgets alone hold
 * the edits. Saving walks the cells twice, first as raw text to refuse bad entries together, then
 * as numbers that go to SaveRoomRates along with both flags. The dialog stays open after a save,
 * whether it worked or not.
 */
#include "ui/config/FormMoney.h"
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
    // Only the painted text is grouped, so an item holding "35000" is drawn as "35,000" and still
    // edits as plain digits. The locale passed in is ignored to keep the commas the same on every
    // system.
    QString displayText(const QVariant& value, const QLocale&) const override {
        return QLocale(QLocale::English).toString(RateOfText(value.toString()));
    }
    // The alignment is set after the base call because that call fills the option from the item's
    // own data and could replace it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};
}

TForm_Money::TForm_Money(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QStringLiteral("요금설정"));
    setFixedSize(582, 480);
    const QVector<RateRow> rows = RoomRateRows(list_);
    SGrid = new QTableWidget(int(rows.size()), 5, this);
    SGrid->setGeometry(8, 8, 566, 410);
    SGrid->setHorizontalHeaderLabels({QStringLiteral("객실번호"), QStringLiteral("대실"), QStringLiteral("대실(주말)"),
                                      QStringLiteral("숙박"), QStringLiteral("숙박(주말)")});
    const int widths[] = {70, 100, 100, 100, 100};
    for (int c = 0; c < 5; ++c) SGrid->setColumnWidth(c, widths[c]);
    SGrid->verticalHeader()->hide();
    SGrid->verticalHeader()->setDefaultSectionSize(20);
    SGrid->setItemDelegateForColumn(1, new RateDelegate(SGrid));
    for (int c = 2; c < 5; ++c) SGrid->setItemDelegateForColumn(c, new RateDelegate(SGrid));
    for (int r = 0; r < rows.size(); ++r) {
        auto* num = new QTableWidgetItem(rows[r].num);
        // Enabled but not editable: the save reads the room number back from this cell to say
        // which room a row belongs to.
        num->setFlags(Qt::ItemIsEnabled);
        num->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        num->setBackground(palette().button());
        SGrid->setItem(r, 0, num);
        // This order must match the header labels, the titles in btn_SaveClick and the RateRow
        // built there; swapping one alone would store a rate under the wrong heading.
        const int rates[] = {rows[r].rest, rows[r].wRest, rows[r].sleep, rows[r].wSleep};
        for (int c = 0; c < 4; ++c) SGrid->setItem(r, c + 1, new QTableWidgetItem(QString::number(rates[c])));
    }
    chk_Fri = new QCheckBox(QStringLiteral("금요일 주말에 포함"), this);
    chk_Fri->setGeometry(12, 432, 160, 24);
    chk_Fri->setChecked(IsFlagOn(list_.Global->Sun)); // Sun holds the Friday flag
    chk_Sat = new QCheckBox(QStringLiteral("토요일 주말에 포함"), this);
    chk_Sat->setGeometry(176, 432, 160, 24);
    chk_Sat->setChecked(IsFlagOn(list_.Global->Sat));
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setGeometry(384, 430, 90, 30);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(482, 430, 90, 30);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_Money::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    CentreOnScreen(this);
}

void TForm_Money::btn_SaveClick() {
    static const char* const titles[] = {"대실", "대실(주말)", "숙박", "숙박(주말)"};
    QVector<RateCell> typed;
    int firstRow = -1, firstColumn = -1;
    for (int r = 0; r < SGrid->rowCount(); ++r)
        for (int c = 1; c <= 4; ++c) {
            const QString text = SGrid->item(r, c) ? SGrid->item(r, c)->text() : QString();
            typed.append({SGrid->item(r, 0)->text(), QString::fromUtf8(titles[c - 1]), text});
            // Keeps the first problem only, scanning left to right and then down, so the cursor
            // lands on the topmost bad cell.
            if (firstRow < 0 && CheckRateText(text) != RateProblem::None) {
                firstRow = r;
                firstColumn = c;
            }
        }
    // RatesRefusal decides whether to stop, while CheckRateText picked the cell; both must agree
    // on what a problem is, or the position here would still be -1, -1.
    if (const QString refusal = RatesRefusal(typed); !refusal.isEmpty()) {
        ShowInfo(refusal);
        SGrid->setCurrentCell(firstRow, firstColumn);
        SGrid->setFocus();
        return;
    }
    QVector<RateRow> rows;
    for (int r = 0; r < SGrid->rowCount(); ++r) {
        // A cell without an item counts as 0, in line with the empty text used for it in the check
        // above.
        auto cell = [&](int c) { return SGrid->item(r, c) ? RateOfText(SGrid->item(r, c)->text()) : 0; };
        rows << RateRow{SGrid->item(r, 0)->text(), cell(1), cell(2), cell(3), cell(4)};
    }
    if (!SaveRoomRates(list_, rows, chk_Fri->isChecked(), chk_Sat->isChecked())) {
        ShowInfo(QStringLiteral("요금을 저장하지 못했습니다. 요금은 바뀌지 않았습니다."));
        return;
    }
    ShowInfo(QStringLiteral("저장되었습니다!"));
}
