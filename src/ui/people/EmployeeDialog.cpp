/*
 * Edits one employee record, or a new one when the number is 0. The constructor stacks the fields
 * from top to bottom, sets today as the entry day and then overwrites the fields from the stored
 * record, if there is one. saveEntry builds a whole Employee from the fields, checks every text
 * against its byte limit and accepts the dialog only when Employees::save succeeds. Without a room
 * list the form opens blank and saving does nothing.
 */
#include "ui/people/EmployeeDialog.h"
#include "ui/common/EntryHelpers.h"
#include "platform/WindowPlacement.h"
#include "ui/common/TypedText.h"
#include "core/people/Employees.h"
#include "core/base/DateTime.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

EmployeeDialog::EmployeeDialog(QWidget* owner, RoomList* roomList, int seq)
    : QDialog(owner), roomList_(roomList), seq_(seq) {
    setWindowTitle(QStringLiteral("고용인 등록"));
    setFixedSize(420, 440);
    int y = 12;
    auto label = [this, &y](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(12, y + 2, 70, 22);
    };
    // y is shared by reference with the label helper, so a row's caption and edit line up and each
    // call starts 30 lower. info gives the edit the tooltip background colour, here for the first
    // three fields.
    auto line = [this, &y, &label](const char* text, bool info) {
        label(text);
        auto* e = new QLineEdit(this);
        e->setGeometry(86, y, 320, 24);
        if (info) {
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
            e->setPalette(pal);
        }
        y += 30;
        return e;
    };
    nameEdit = line("이름", true);
    mobileEdit = line("핸드폰", true);
    residentNumberEdit = line("주민등록", true);
    label("입사일");
    dayEdit = makeDayPicker(this);
    dayEdit->setGeometry(86, y, 130, 24);
    y += 30;
    phoneEdit = line("전화", false);
    label("주소");
    addressEdit = new QPlainTextEdit(this);
    addressEdit->setGeometry(86, y, 320, 70);
    // Multi-line fields advance y by hand, by their height plus a gap: the address starts at 162
    // and is 70 high, so the next row starts at 238.
    y += 76;
    emailEdit = line("이메일", false);
    label("기타");
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setGeometry(86, y, 320, 80);
    y += 88;
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setGeometry(226, y, 85, 28);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(321, y, 85, 28);
    connect(saveButton, &QPushButton::clicked, this, &EmployeeDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Today is the starting value for a new employee, and it also stays when the stored date is
    // not valid. It must be set before the record is loaded, or it would replace the stored day.
    dayEdit->setDate(Clock::now().date());
    if (seq_ != 0 && roomList_) {
        try {
            if (const std::optional<Employee> e = Employees::read(*roomList_, seq_)) {
                nameEdit->setText(e->name);
                mobileEdit->setText(e->hand);
                residentNumberEdit->setText(e->jumin);
                if (e->inDate.isValid()) dayEdit->setDate(e->inDate);
                phoneEdit->setText(e->tel);
                // replace changes a string in place and the record is const, so it works on a
                // copy. Stored CR LF becomes a plain line feed for the editor, and saveEntry turns
                // it back.
                addressEdit->setPlainText(QString(e->addr).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
                emailEdit->setText(e->email);
                noteEdit->setPlainText(QString(e->etc).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            }
        } catch (const DbError& e) {
            showInfo(e.text);
        }
    }
    // Beside the list it was opened from, never over its buttons.
    placeBeside(this, owner);
}

void EmployeeDialog::saveEntry() {
    if (!roomList_) return;
    Employee e;
    e.seq = seq_;
    e.name = nameEdit->text();
    e.hand = mobileEdit->text();
    e.jumin = residentNumberEdit->text();
    e.inDate = dayEdit->date();
    e.tel = phoneEdit->text();
    // Stored lines end in CR LF, as every multi-line text of the system.
    e.addr = addressEdit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    e.email = emailEdit->text();
    // Converted before the length check, because each line break grows from one byte to two: "a",
    // a break and "b" count as 4 bytes, not 3. toPlainText separates lines with a plain line feed,
    // so no carriage return is doubled.
    e.etc = noteEdit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // Measured as stored: the register trims every text.
    if (!typedTextsFit({{QStringLiteral("이름"), e.name.trimmed(), Employees::NameBytes, nameEdit},
                        {QStringLiteral("핸드폰"), e.hand.trimmed(), Employees::handBytes, mobileEdit},
                        {QStringLiteral("주민등록"), e.jumin.trimmed(), Employees::juminBytes, residentNumberEdit},
                        {QStringLiteral("전화"), e.tel.trimmed(), Employees::telBytes, phoneEdit},
                        {QStringLiteral("주소"), e.addr.trimmed(), Employees::addrBytes, addressEdit},
                        {QStringLiteral("이메일"), e.email.trimmed(), Employees::eMailBytes, emailEdit},
                        {QStringLiteral("기타"), e.etc.trimmed(), Employees::EtcBytes, noteEdit}}))
        return;
    // A failed save leaves the dialog open with the input intact, so the user can try again.
    if (!Employees::save(*roomList_, e)) {
        showInfo(QStringLiteral("고용인 정보를 저장하지 못했습니다."));
        return;
    }
    accept();
}
