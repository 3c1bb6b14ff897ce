// The customer register screen and dialog, offscreen, on a real database file.
#include "ui/people/FormMInsert.h"
#include "ui/people/FormMList.h"
#include "core/people/Customers.h"
#include "core/rooms/RoomList.h"
#include "support/AdminTestSupport.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

struct Register : AdminDatabase {
    MessageRecorder messages;
    Register() { list->LoadCustomers(); }
    int add(const char* name) {
        int seq = 0;
        Customers::Save(*list, Customer{0, u(name), {}, {}, {}}, &seq);
        return seq;
    }
};
}

TEST(FormMList, OpensOnTheFirstGroupAndEveryButtonShowsItsNamesInOrder) {
    Register r;
    for (const char* name : {"까치", "가나", "하나", "Smith", "123", "홍길동"}) r.add(name);
    TForm_MList form(nullptr, *r.list);
    EXPECT_EQ(form.windowTitle(), u("고객조회"));
    ASSERT_EQ(form.groupButtons.size(), 15);
    EXPECT_EQ(form.groupButtons[14]->text(), u("기타"));
    EXPECT_TRUE(form.groupButtons[0]->isChecked());
    ASSERT_EQ(form.SGrid->rowCount(), 2);
    EXPECT_EQ(cell(form.SGrid, 0, 1), u("가나"));
    EXPECT_EQ(cell(form.SGrid, 1, 1), u("까치"));
    form.groupButtons[13]->click();
    EXPECT_EQ(form.group(), 14);
    EXPECT_EQ(cell(form.SGrid, 1, 1), u("홍길동"));
    form.groupButtons[14]->click();
    EXPECT_EQ(cell(form.SGrid, 0, 1), u("123"));
    EXPECT_EQ(cell(form.SGrid, 1, 1), u("Smith"));
    form.groupButtons[2]->click(); // ㄷ: nobody, and nothing to edit or delete
    EXPECT_EQ(form.SGrid->rowCount(), 0);
    form.BitBtn2->click();
    EXPECT_TRUE(r.messages.confirms.isEmpty());
}

TEST(FormMInsert, AFailedSaveSaysSoAndKeepsTheDialogOpenWithWhatWasTyped) {
    Register r;
    const int hong = r.add("홍길동");
    r.list->db().write(QStringLiteral("Create Exception No_Member 'refused'"));
    r.list->db().write(QStringLiteral(
        "Create Trigger Member_Refuse For Member Before Insert Or Update Or Delete As Begin Exception No_Member; End"));
    const QStringList names = CustomerNames;
    TForm_MInsert dialog(nullptr, *r.list, hong);
    EXPECT_EQ(dialog.windowTitle(), u("고객등록"));
    EXPECT_EQ(dialog.edt_Name->text(), u("홍길동"));
    dialog.edt_Name->setText(u("홍길순"));
    dialog.edt_Tel->setText(u("010-1234"));
    dialog.memo_Etc->setPlainText(u("단골\n주말"));
    dialog.btn_SaveClick();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(r.messages.infos.value(0), u("저장하지 못했습니다. 아무것도 바뀌지 않았습니다. 데이터베이스 연결을 확인해 주십시오."));
    EXPECT_EQ(dialog.edt_Name->text(), u("홍길순"));
    EXPECT_EQ(dialog.edt_Tel->text(), u("010-1234"));
    EXPECT_EQ(dialog.memo_Etc->toPlainText(), u("단골\n주말"));
    EXPECT_EQ(CustomerNames, names);
    EXPECT_EQ(Customers::Read(r.list->db(), hong)->name, u("홍길동"));
}

TEST(FormMList, AddEditAndDeleteRefreshTheGroupAndTheLookupLists) {
    Register r;
    const int kim = r.add("김철수");
    TForm_MList form(nullptr, *r.list);
    form.openDialog = [&](int seq) {
        TForm_MInsert dialog(&form, *r.list, seq);
        dialog.edt_Name->setText(seq == 0 ? u("김철수") : u("고영희"));
        dialog.btn_SaveClick();
        if (seq == 0) { // a second 김철수 is refused; the dialog keeps it
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.edt_Name->text(), u("김철수"));
        }
    };
    form.BitBtn3->click();
    EXPECT_EQ(r.messages.infos, QStringList{QString::fromUtf8(Customers::DuplicateNameMessage)});
    form.SGrid->setCurrentCell(0, 1);
    form.BitBtn1->click();
    EXPECT_EQ(cell(form.SGrid, 0, 1), u("고영희"));
    EXPECT_TRUE(CustomerNames.contains(QString::number(kim) + u("=고영희")));
    form.BitBtn2->click();
    EXPECT_EQ(r.messages.confirms.value(0), u("선택한 고객정보를 삭제 하시겠습니까?"));
    EXPECT_EQ(form.SGrid->rowCount(), 0);
    EXPECT_FALSE(CustomerNames.join(u'|').contains(u("고영희")));
}
