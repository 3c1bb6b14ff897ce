/*
 * Builds the entry form for one employee, fills it when an existing number is given, and writes it
 * back on save. The constructor lays the fields out from top to bottom with a running y, then
 * loads the record. Saving collects the fields into an Employee, checks the text lengths and
 * stores it. The dialog is accepted only after a successful store, which tells the list that
 * opened it to read again.
 */
#include "ui/people/FormEmpInsert.h"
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

TForm_EmpInsert::TForm_EmpInsert(QWidget* owner, TRoomList* roomList, int seq)
    : QDialog(owner), roomList_(roomList), seq_(seq) {
    setWindowTitle(QStringLiteral("고용인 등록"));
    setFixedSize(420, 440);
    // The helpers below capture y by reference, so the order of the calls is the layout. The first
    // field stands at 12, the next at 42, and a row inserted in between pushes all later ones
    // down.
    int y = 12;
    // Does not move y, because the field beside the label still needs it. Where label is called
    // directly, the code after it adds the height itself.
    auto label = [this, &y](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(12, y + 2, 70, 22);
    };
    auto line = [this, &y, &label](const char* text, bool info) {
        label(text);
        auto* e = new QLineEdit(this);
        e->setGeometry(86, y, 320, 24);
        // Gives the field the tooltip background colour. This is a visual mark; saving does not
        // test these fields for being empty.
        if (info) {
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
            e->setPalette(pal);
        }
        y += 30;
        return e;
    };
    edt_Name = line("이름", true);
    edt_Hand = line("핸드폰", true);
    edt_Jumin = line("주민등록", true);
    label("입사일");
    DP = MakeDayPicker(this);
    DP->setGeometry(86, y, 130, 24);
    y += 30;
    edt_Tel = line("전화", false);
    label("주소");
    memo_Addr = new QPlainTextEdit(this);
    memo_Addr->setGeometry(86, y, 320, 70);
    y += 76;
    edt_Email = line("이메일", false);
    label("기타");
    memo_Etc = new QPlainTextEdit(this);
    memo_Etc->setGeometry(86, y, 320, 80);
    y += 88;
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setGeometry(226, y, 85, 28);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(321, y, 85, 28);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_EmpInsert::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    // Today is the starting value for a new employee, and it stays for an existing one whose
    // stored date is not valid.
    DP->setDate(Clock::now().date());
    if (seq_ != 0 && roomList_) {
        try {
            if (const std::optional<Employee> e = Employees::Read(*roomList_, seq_)) {
                edt_Name->setText(e->name);
                edt_Hand->setText(e->hand);
                edt_Jumin->setText(e->jumin);
                if (e->inDate.isValid()) DP->setDate(e->inDate);
                edt_Tel->setText(e->tel);
                // Stored line ends are turned into the plain newlines the editor works with;
                // saving turns them back.
                memo_Addr->setPlainText(QString(e->addr).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
                edt_Email->setText(e->email);
                memo_Etc->setPlainText(QString(e->etc).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            }
        } catch (const DbError& e) {
            ShowInfo(e.text);
        }
    }
    // Beside the list it was opened from, never over its buttons.
    PlaceBeside(this, owner);
}

// Stores the form under seq_, so 0 goes out as a new employee. Each early return leaves the dialog
// open with the typed text intact.
void TForm_EmpInsert::btn_SaveClick() {
    if (!roomList_) return;
    Employee e;
    e.seq = seq_;
    e.name = edt_Name->text();
    e.hand = edt_Hand->text();
    e.jumin = edt_Jumin->text();
    e.inDate = DP->date();
    e.tel = edt_Tel->text();
    // Stored lines end in CR LF, as every multi-line text of the system.
    e.addr = memo_Addr->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    e.email = edt_Email->text();
    // The line ends are converted before the lengths are checked, so a line break counts as two
    // characters, just as it will be stored.
    e.etc = memo_Etc->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // Measured as stored: the register trims every text.
    if (!TypedTextsFit({{QStringLiteral("이름"), e.name.trimmed(), Employees::NameBytes, edt_Name},
                        {QStringLiteral("핸드폰"), e.hand.trimmed(), Employees::HandBytes, edt_Hand},
                        {QStringLiteral("주민등록"), e.jumin.trimmed(), Employees::JuminBytes, edt_Jumin},
                        {QStringLiteral("전화"), e.tel.trimmed(), Employees::TelBytes, edt_Tel},
                        {QStringLiteral("주소"), e.addr.trimmed(), Employees::AddrBytes, memo_Addr},
                        {QStringLiteral("이메일"), e.email.trimmed(), Employees::EMailBytes, edt_Email},
                        {QStringLiteral("기타"), e.etc.trimmed(), Employees::EtcBytes, memo_Etc}}))
        return;
    // Save reports failure by its result. The user can then correct the entry or try again, as
    // nothing has been closed.
    if (!Employees::Save(*roomList_, e)) {
        ShowInfo(QStringLiteral("고용인 정보를 저장하지 못했습니다."));
        return;
    }
    accept();
}
