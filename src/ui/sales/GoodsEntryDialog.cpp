/*
 * Adds or edits one goods item. The constructor lays out the fields for the mode and, for a seq
 * above 0, loads the stored values; saveEntry gathers the fields into a GoodsItem, checks the text
 * lengths and saves it. The dialog is accepted once a save has gone through, while a text that
 * does not fit, a duplicate name or a database error leaves it open. Later steps tell the two
 * kinds apart by whether salePriceSpin is null.
 */
#include "ui/sales/GoodsEntryDialog.h"
#include "core/base/Cp949.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/sales/Goods.h"
#include "ui/common/TypedText.h"
#include "ui/common/EntryHelpers.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

GoodsEntryDialog::GoodsEntryDialog(QWidget* owner, Database& db, int mode, int seq)
    : QDialog(owner), db_(db), mode_(mode), seq_(seq) {
    const bool sale = mode == Goods::SaleMode;
    setWindowTitle(sale ? QStringLiteral("판매상품 등록") : QStringLiteral("지출상품 등록"));
    // With the sale price row the buttons start at 12 + 30 + 30 + 30 + 120 = 222 and end at 250,
    // without it they end at 220; both heights leave 40 below them.
    setFixedSize(360, sale ? 290 : 260);
    int y = 12;
    // Holds y by reference, so a label lands on the row being laid out at the time of the call.
    auto label = [this, &y](const QString& text) { (new QLabel(text, this))->setGeometry(12, y + 2, 70, 22); };
    label(QStringLiteral("상품이름"));
    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(86, y, 260, 24);
    y += 30;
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

    if (seq_ > 0) {
        try {
            if (const std::optional<GoodsItem> item = Goods::read(db_, seq_)) {
                nameEdit->setText(item->name);
                if (salePriceSpin) salePriceSpin->setValue(item->outPrice);
                purchasePriceSpin->setValue(item->inPrice);
                noteEdit->setPlainText(fromStoredLines(item->etc));
            }
        } catch (const DbError& e) {
            logSilentFailure(QStringLiteral("read goods ") + QString::number(seq_), e);
            showInfo(saveFailedText());
        }
    }
    centreOnScreen(this);
}

void GoodsEntryDialog::saveEntry() {
    GoodsItem item;
    item.seq = seq_;
    item.mode = mode_;
    item.name = nameEdit->text();
    item.outPrice = salePriceSpin ? salePriceSpin->value() : 0;
    item.inPrice = purchasePriceSpin->value();
    // Trimmed and converted before the check below, so the length tested is that of the text
    // handed to the save.
    item.etc = toStoredLines(noteEdit->toPlainText().trimmed());
    if (!typedTextsFit({{QStringLiteral("상품이름"), item.name.trimmed(), Goods::NameBytes, nameEdit},
                        {QStringLiteral("기타"), item.etc, Goods::EtcBytes, noteEdit}}))
        return;
    try {
        // A name already taken comes back as a result and not as an exception, so it gets its own
        // message and the user can change the name.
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
