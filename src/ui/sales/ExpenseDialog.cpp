/*
 * Edits one expense entry, or creates one when the number is 0. The constructor places the fields,
 * loads the item choices and, for an existing entry, its stored values. Changing the quantity
 * recalculates the amount from the chosen item's price, and saveEntry checks the input, writes it
 * and closes the dialog.
 */
#include "ui/sales/ExpenseDialog.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/sales/Expenses.h"
#include "platform/WindowPlacement.h"
#include "ui/common/EntryHelpers.h"
#include "ui/common/TypedText.h"
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

ExpenseDialog::ExpenseDialog(QWidget* owner, Database& db, int seq) : QDialog(owner), db_(db), seq_(seq) {
    setWindowTitle(QStringLiteral("지출등록"));
    setFixedSize(360, 290);
    int y = 12;
    // Takes y by reference, so each caption must be made before y moves on. It sits 2 pixels below
    // its field's top: 14 for the first row at 12.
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
    // Enter in a single-line field saves, whereas in the note it starts a new line.
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(261, y, 85, 28);

    // On failure choices_ stays empty. The dialog still opens, but with no item to select
    // saveEntry turns every attempt away.
    try {
        choices_ = Goods::expenseChoices(db_);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("expense items"), e);
    }
    for (const ExpenseChoice& c : choices_) nameCombo->addItem(c.name);
    // The first item added to an empty combo box becomes current by itself, so this undoes it and
    // makes the operator choose.
    nameCombo->setCurrentIndex(-1);
    if (seq_ > 0) {
        try {
            if (const std::optional<ExpenseEntry> e = Expenses::read(db_, seq_)) {
                // An item renamed or deleted since stays unselected.
                int index = -1;
                // Stops at the first match, so of two items with the same name the earlier one is
                // selected.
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
    // Connected after loading, so that filling in a stored quantity does not trigger a
    // recalculation from the catalogue price.
    connect(quantitySpin, &QSpinBox::valueChanged, this, &ExpenseDialog::quantityChanged);
    connect(saveButton, &QPushButton::clicked, this, &ExpenseDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Beside the list it was opened from, never over its buttons.
    placeBeside(this, owner);
}

// Overwrites the amount, even one typed by hand. Without a selected item there is no price to work
// from, so the amount is left alone.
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
    // Measures the note in its stored form, because the limit counts the bytes that will be
    // written.
    if (!typedTextsFit({{QStringLiteral("기타"), e.etc, Expenses::EtcBytes, noteEdit}})) return;
    try {
        if (seq_ == 0) Expenses::insert(db_, e);
        else Expenses::update(db_, e);
    } catch (const DbError& err) {
        logSilentFailure(QStringLiteral("save expense"), err);
        showInfo(saveFailedText());
        return;
    }
    // Reached only after the write went through; each earlier return keeps the dialog open with
    // its input.
    accept();
}
