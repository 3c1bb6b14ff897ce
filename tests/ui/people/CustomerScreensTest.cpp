// The customer register screen and dialog, offscreen, on a real database file.
#include "ui/people/CustomerDialog.h"
#include "support/NamedChild.h"
#include "support/LookupTexts.h"
#include "ui/people/CustomersWindow.h"
#include "core/people/Customers.h"
#include "core/rooms/RoomList.h"
#include "support/AdminTestSupport.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Runs the customer list and the customer dialog against a real database, checking the screen, the
// stored row and the shared lookup list together, since an edit has to reach all three and a
// refused one none. Register supplies the database, the recorded messages and a filled lookup
// list. Customers are stored through add() before the window opens, so that it finds them when it
// first fills its table.
QString u(const char* s) { return QString::fromUtf8(s); }
// item() returns null for a cell that doesn't exist; an empty text then fails the comparison
// instead of crashing the test.
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

struct Register : AdminDatabase {
    MessageRecorder messages;
    // Filled at the start, so that the tests can tell a list left alone from one that was never
    // loaded.
    Register() { list->lookups().customers = Customers::pickList(list->db()); }
    int add(const char* name) {
        int seq = 0;
        // Number 0 marks a new customer; the number it was given comes back through seq.
        Customers::save(*list, Customer{0, u(name), {}, {}, {}}, &seq);
        return seq;
    }
};
}

TEST(FormMList, OpensOnTheFirstGroupAndEveryButtonShowsItsNamesInOrder) {
    Register r;
    // Added out of order, so the sorted rows below can't come from the order of insertion.
    for (const char* name : {"까치", "가나", "하나", "Smith", "123", "홍길동"}) r.add(name);
    CustomersWindow form(nullptr, *r.list);
    EXPECT_EQ(form.windowTitle(), u("고객조회"));
    ASSERT_EQ(form.groupButtons.size(), 15);
    EXPECT_EQ(form.groupButtons[14]->text(), u("기타"));
    EXPECT_TRUE(form.groupButtons[0]->isChecked());
    // 까치 is listed under the same button as 가나: a doubled initial goes with its plain one.
    ASSERT_EQ(named<QTableWidget>(form, "customerTable")->rowCount(), 2);
    EXPECT_EQ(cell(named<QTableWidget>(form, "customerTable"), 0, 1), u("가나"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "customerTable"), 1, 1), u("까치"));
    form.groupButtons[13]->click();
    // Groups count from 1 and buttons from 0, so button 13 is group 14.
    EXPECT_EQ(form.group(), 14);
    EXPECT_EQ(cell(named<QTableWidget>(form, "customerTable"), 1, 1), u("홍길동"));
    form.groupButtons[14]->click();
    EXPECT_EQ(cell(named<QTableWidget>(form, "customerTable"), 0, 1), u("123"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "customerTable"), 1, 1), u("Smith"));
    form.groupButtons[2]->click(); // ㄷ: nobody, and nothing to edit or delete
    EXPECT_EQ(named<QTableWidget>(form, "customerTable")->rowCount(), 0);
    named<QPushButton>(form, "deleteButton")->click();
    EXPECT_TRUE(r.messages.confirms.isEmpty());
}

TEST(FormMInsert, AFailedSaveSaysSoAndKeepsTheDialogOpenWithWhatWasTyped) {
    Register r;
    const int hong = r.add("홍길동");
    r.list->db().write(QStringLiteral("Create Exception No_Member 'refused'"));
    // Created after 홍길동 is stored: from here on the database itself refuses every change to
    // Member, which fails the save without closing the connection.
    r.list->db().write(QStringLiteral(
        "Create Trigger Member_Refuse For Member Before Insert Or Update Or Delete As Begin Exception No_Member; End"));
    const QStringList names = seqNames(r.list->lookups().customers);
    CustomerDialog dialog(nullptr, *r.list, hong);
    EXPECT_EQ(dialog.windowTitle(), u("고객등록"));
    EXPECT_EQ(dialog.nameEdit->text(), u("홍길동"));
    dialog.nameEdit->setText(u("홍길순"));
    dialog.phoneEdit->setText(u("010-1234"));
    dialog.noteEdit->setPlainText(u("단골\n주말"));
    dialog.saveEntry();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // value(0) gives an empty text when nothing was said, where an index would run past the end.
    EXPECT_EQ(r.messages.infos.value(0), u("저장하지 못했습니다. 아무것도 바뀌지 않았습니다. 데이터베이스 연결을 확인해 주십시오."));
    EXPECT_EQ(dialog.nameEdit->text(), u("홍길순"));
    EXPECT_EQ(dialog.phoneEdit->text(), u("010-1234"));
    EXPECT_EQ(dialog.noteEdit->toPlainText(), u("단골\n주말"));
    // The lookup list must not run ahead of the database: a new name here after a failed save
    // would offer a customer that doesn't exist.
    EXPECT_EQ(seqNames(r.list->lookups().customers), names);
    EXPECT_EQ(Customers::read(r.list->db(), hong)->name, u("홍길동"));
}

TEST(FormMList, AddEditAndDeleteRefreshTheGroupAndTheLookupLists) {
    Register r;
    const int kim = r.add("김철수");
    CustomersWindow form(nullptr, *r.list);
    // Takes the place of opening the dialog for a person: it types and saves at once. The window
    // passes 0 for a new customer and the selected row's number for an edit.
    form.openDialog = [&](int seq) {
        CustomerDialog dialog(&form, *r.list, seq);
        dialog.nameEdit->setText(seq == 0 ? u("김철수") : u("고영희"));
        dialog.saveEntry();
        if (seq == 0) { // a second 김철수 is refused; the dialog keeps it
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.nameEdit->text(), u("김철수"));
        }
    };
    named<QPushButton>(form, "registerButton")->click();
    EXPECT_EQ(r.messages.infos, QStringList{QString::fromUtf8(Customers::duplicateNameMessage)});
    // Editing works on the current row, so one is chosen first.
    named<QTableWidget>(form, "customerTable")->setCurrentCell(0, 1);
    named<QPushButton>(form, "editButton")->click();
    EXPECT_EQ(cell(named<QTableWidget>(form, "customerTable"), 0, 1), u("고영희"));
    // Entries read number=name; the number stays the same through a rename.
    EXPECT_TRUE(seqNames(r.list->lookups().customers).contains(QString::number(kim) + u("=고영희")));
    // No row is chosen again: the refresh after the edit has to leave the customer current, or
    // there would be nothing to delete.
    named<QPushButton>(form, "deleteButton")->click();
    EXPECT_EQ(r.messages.confirms.value(0), u("선택한 고객정보를 삭제 하시겠습니까?"));
    EXPECT_EQ(named<QTableWidget>(form, "customerTable")->rowCount(), 0);
    EXPECT_FALSE(seqNames(r.list->lookups().customers).join(u'|').contains(u("고영희")));
}
