/*
 * Edits one customer record, or a new one when the number is 0. The constructor loads the stored
 * record into the fields, and saveEntry gathers them again, checks their lengths and hands the
 * record to Customers::save. Only a successful save accepts the dialog; a refused text, a
 * duplicate name or a database error returns early and keeps the typed input.
 */
#include "ui/people/CustomerDialog.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/people/Customers.h"
#include "core/rooms/RoomList.h"
#include "ui/common/TypedText.h"
#include "ui/common/EntryHelpers.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

CustomerDialog::CustomerDialog(QWidget* owner, RoomList& list, int seq) : QDialog(owner), list_(list), seq_(seq) {
    setWindowTitle(QStringLiteral("고객등록"));
    setFixedSize(360, 280);
    int y = 12;
    // Places a caption and its edit at the current y and then moves y down by 30, so the order of
    // the calls is the order on screen: 12, 42 and 72, with the memo at 102.
    auto line = [this, &y](const char* caption) {
        (new QLabel(QString::fromUtf8(caption), this))->setGeometry(12, y + 2, 70, 22);
        auto* e = new QLineEdit(this);
        e->setGeometry(86, y, 260, 24);
        y += 30;
        return e;
    };
    nameEdit = line("이름");
    phoneEdit = line("연락처");
    carNumberEdit = line("차량번호");
    (new QLabel(QStringLiteral("메모"), this))->setGeometry(12, y + 2, 70, 22);
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setGeometry(86, y, 260, 120);
    y += 130;
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setGeometry(166, y, 85, 28);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(261, y, 85, 28);
    connect(saveButton, &QPushButton::clicked, this, &CustomerDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    if (seq_ > 0) {
        try {
            // A number that has no record leaves the fields blank without a message.
            if (const std::optional<Customer> c = Customers::read(list_.db(), seq_)) {
                nameEdit->setText(c->name);
                phoneEdit->setText(c->tel);
                carNumberEdit->setText(c->carNum);
                noteEdit->setPlainText(fromStoredLines(c->etc));
            }
        } catch (const DbError& e) {
            logSilentFailure(QStringLiteral("read customer ") + QString::number(seq_), e);
            showInfo(saveFailedText());
        }
    }
    centreOnScreen(this);
}

void CustomerDialog::saveEntry() {
    Customer c;
    c.seq = seq_;
    c.name = nameEdit->text();
    c.tel = phoneEdit->text();
    c.carNum = carNumberEdit->text();
    // The memo is trimmed before conversion, so the length check below measures the same text that
    // is passed to the save. fromStoredLines does the reverse step on loading.
    c.etc = toStoredLines(noteEdit->toPlainText().trimmed());
    // Measured as stored: trimmed, as the register writes them.
    if (!typedTextsFit({{QStringLiteral("이름"), c.name.trimmed(), Customers::NameBytes, nameEdit},
                        {QStringLiteral("연락처"), c.tel.trimmed(), Customers::telBytes, phoneEdit},
                        {QStringLiteral("차량번호"), c.carNum.trimmed(), Customers::carNumBytes, carNumberEdit},
                        {QStringLiteral("메모"), c.etc, Customers::EtcBytes, noteEdit}}))
        return;
    try {
        // savedSeq_ is filled through the pointer, so the opener can ask savedSeq() after the
        // dialog has closed.
        if (Customers::save(list_, c, &savedSeq_) == Customers::SaveResult::DuplicateName) {
            showInfo(QString::fromUtf8(Customers::duplicateNameMessage));
            return;
        }
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("save customer"), e);
        showInfo(saveFailedText());
        return;
    }
    accept();
}
