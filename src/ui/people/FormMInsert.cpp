/*
 * Builds the customer entry form, loads the customer when a number is given, and saves it. Loading
 * and saving pass the memo through FromStoredLines and ToStoredLines, so the editor and the store
 * each get their own form of line ends. A save ends in one of three ways: accepted and closed,
 * refused for a duplicate name, or failed with a database error; the last two keep the form open.
 */
#include "ui/people/FormMInsert.h"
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

TForm_MInsert::TForm_MInsert(QWidget* owner, TRoomList& list, int seq) : QDialog(owner), list_(list), seq_(seq) {
    setWindowTitle(QStringLiteral("고객등록"));
    setFixedSize(360, 280);
    int y = 12;
    // Adds a caption and its field at the current y and moves on by 30, so the three fields stand
    // at 12, 42 and 72. The memo follows at 102 and advances y by hand.
    auto line = [this, &y](const char* caption) {
        (new QLabel(QString::fromUtf8(caption), this))->setGeometry(12, y + 2, 70, 22);
        auto* e = new QLineEdit(this);
        e->setGeometry(86, y, 260, 24);
        y += 30;
        return e;
    };
    edt_Name = line("이름");
    edt_Tel = line("연락처");
    edt_Carnum = line("차량번호");
    (new QLabel(QStringLiteral("메모"), this))->setGeometry(12, y + 2, 70, 22);
    memo_Etc = new QPlainTextEdit(this);
    memo_Etc->setGeometry(86, y, 260, 120);
    y += 130;
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setGeometry(166, y, 85, 28);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(261, y, 85, 28);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_MInsert::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Zero or a negative number opens an empty form without touching the database.
    if (seq_ > 0) {
        try {
            if (const std::optional<Customer> c = Customers::Read(list_.db(), seq_)) {
                edt_Name->setText(c->name);
                edt_Tel->setText(c->tel);
                edt_Carnum->setText(c->carNum);
                memo_Etc->setPlainText(FromStoredLines(c->etc));
            }
        } catch (const DbError& e) {
            // The log gets the number and the error itself, while the user sees a general message.
            LogSilentFailure(QStringLiteral("read customer ") + QString::number(seq_), e);
            ShowInfo(SaveFailedText());
        }
    }
    CentreOnScreen(this);
}

void TForm_MInsert::btn_SaveClick() {
    Customer c;
    c.seq = seq_;
    c.name = edt_Name->text();
    c.tel = edt_Tel->text();
    c.carNum = edt_Carnum->text();
    // The memo is trimmed before its line ends are converted, so it is already in its stored form
    // and is measured below without another trim. The other fields are copied as typed and trimmed
    // only for measuring.
    c.etc = ToStoredLines(memo_Etc->toPlainText().trimmed());
    // Measured as stored: trimmed, as the register writes them.
    if (!TypedTextsFit({{QStringLiteral("이름"), c.name.trimmed(), Customers::NameBytes, edt_Name},
                        {QStringLiteral("연락처"), c.tel.trimmed(), Customers::TelBytes, edt_Tel},
                        {QStringLiteral("차량번호"), c.carNum.trimmed(), Customers::CarNumBytes, edt_Carnum},
                        {QStringLiteral("메모"), c.etc, Customers::EtcBytes, memo_Etc}}))
        return;
    try {
        // A duplicate name comes back as a result and a database failure as an exception, so both
        // paths are needed. Save is also given savedSeq_, which callers read through savedSeq.
        if (Customers::Save(list_, c, &savedSeq_) == Customers::SaveResult::DuplicateName) {
            ShowInfo(QString::fromUtf8(Customers::DuplicateNameMessage));
            return;
        }
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("save customer"), e);
        ShowInfo(SaveFailedText());
        return;
    }
    accept();
}
