// Every dialog that stores typed text, field by field against its column:
// characters CP949 lacks and texts past the column's bytes are refused with
// one message naming the field, the limit and the characters; nothing is
// stored and the dialog keeps what was typed. A text that just fits is stored.
#include "support/RoomFixture.h"
#include "ui/admin/PasswordChangeDialog.h"
#include "ui/board/SettlementDialog.h"
#include "ui/calendar/MonthCalendar.h"
#include "ui/calendar/CalendarMemoDialog.h"
#include "ui/config/BoardLayoutDialog.h"
#include "ui/config/RoomTextsDialog.h"
#include "ui/config/UserOptionsDialog.h"
#include "ui/people/EmployeeDialog.h"
#include "ui/people/CustomerDialog.h"
#include "ui/reservations/ReservationDialog.h"
#include "ui/sales/ExpenseDialog.h"
#include "ui/sales/ExpensesWindow.h"
#include "ui/sales/ExpenseItemDialog.h"
#include "ui/sales/ExpenseItemsWindow.h"
#include "ui/sales/SaleGoodsDialog.h"
#include "ui/sales/SaleGoodsWindow.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs typed texts through the fields of many dialogs from one table, fields(), whose rows hold
// the closures that open a dialog, find the widget under test, save, and fill in what else a save
// needs. Both tests take a row along the same path: a new two-room fixture, open, dump, prepare,
// typeInto, save, then a second dump to compare with the first. The first test wants the two dumps
// equal, the second wants them different. The order matters: whatever opening a dialog writes is
// already in the first dump, and prepare may touch the very widget that is typed into next.
QString u(const char* s) { return QString::fromUtf8(s); }

// Each cast yields null for any other widget class, so the first match decides. A table must
// already hold an item at row 1, column 1, because item() returns null for a cell without one. The
// text goes in through setters, not key events, but a line edit still cuts it at its maxLength.
void typeInto(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
    else if (auto* g = qobject_cast<QTableWidget*>(w)) g->item(1, 1)->setText(text); // the first room's row
}
// Reads back from the same place typeInto writes to, so the two chains must cover the same widget
// classes.
QString textOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* g = qobject_cast<QTableWidget*>(w)) return g->item(1, 1)->text();
    // A widget class missing from the chain reads as empty and so fails the comparison with the
    // typed text, instead of passing unnoticed.
    return {};
}

// Everything the tables hold, to see that a refusal stored nothing.
QString dump(RoomFixture& f, const QStringList& tables) {
    QString out;
    // The bar after each value keeps neighbouring columns apart: "ab", "c" gives ab|c| while "a",
    // "bc" gives a|bc|. The result is only ever compared with another dump of the same tables.
    for (const QString& t : tables)
        for (const DbRow& row : f.list->db().read(QStringLiteral("Select * From ") + t).rows)
            for (const DbValue& v : row) out += v.toText() + u'|';
    return out;
}

// Filled by position in fields(), so a new member belongs at the end and needs a default. The
// defaults from prepare onwards let a plain row stop after save.
struct Field {
    const char* dialog;
    const char* label;  // as the message names the field
    int limit;          // the column in CP949 bytes; 0: no byte limit
    QStringList tables; // what a save writes
    // The caller owns the dialog. The fixture is passed in so that a row can also store what its
    // dialog must find on opening.
    std::function<std::unique_ptr<QDialog>(RoomFixture&)> open;
    // Called once to type and again to read the text back after the save; the widget stays the
    // dialog's own.
    std::function<QWidget*(QDialog&)> widget;
    std::function<void(QDialog&)> save;
    std::function<void(QDialog&)> prepare = [](QDialog&) {}; // the other fields a save needs
    int added = 0;             // bytes the dialog adds to the text (line ends)
    bool lengthCapped = false; // the edit takes too few characters to pass the limit
};

// An unchecked cast: the closures of a row must name the same class that its open creates.
template <class D> D& as(QDialog& d) { return static_cast<D&>(d); }

std::vector<Field> fields() {
    // Takes a pointer to a QLineEdit member, so the customer's note, a plain text edit, needs a
    // row written out below.
    auto customer = [](const char* label, int limit, QLineEdit* CustomerDialog::*edit) {
        return Field{"고객등록", label, limit, {"Member"},
                     [](RoomFixture& f) { return std::make_unique<CustomerDialog>(nullptr, *f.list, 0); },
                     [edit](QDialog& d) -> QWidget* { return as<CustomerDialog>(d).*edit; },
                     [](QDialog& d) { as<CustomerDialog>(d).saveEntry(); }};
    };
    // The member is a template parameter here, so edits of different widget classes can share the
    // helper; the closure turns each into a QWidget*.
    auto employee = [](const char* label, int limit, auto member) {
        return Field{"고용인 등록", label, limit, {"Emp"},
                     [](RoomFixture& f) { return std::make_unique<EmployeeDialog>(nullptr, f.list.get(), 0); },
                     [member](QDialog& d) -> QWidget* { return as<EmployeeDialog>(d).*member; },
                     [](QDialog& d) { as<EmployeeDialog>(d).saveEntry(); }};
    };
    // Both tables are watched, so a refused booking that had stored only its customer would still
    // show up in the dump.
    auto booking = [](const char* label, int limit, auto member) {
        return Field{"객실 예약", label, limit, {"KReserve", "Member"},
                     [](RoomFixture& f) {
                         return std::make_unique<ReservationDialog>(nullptr, f.room(1), Clock::now(), ReservationDialog::NewFromMenu);
                     },
                     [member](QDialog& d) -> QWidget* { return as<ReservationDialog>(d).*member; },
                     [](QDialog& d) { as<ReservationDialog>(d).saveEntry(); },
                     [](QDialog& d) {
                         // A booking row for the phone or the memo needs a customer name to save.
                         // For the customer row itself this name goes in first and typeInto then
                         // replaces it with the text under test. A name the dialog opened with is
                         // left alone.
                         if (as<ReservationDialog>(d).customerCombo->currentText().isEmpty())
                             as<ReservationDialog>(d).customerCombo->setEditText(QStringLiteral("김손님"));
                     }};
    };
    // A label is searched for between 「 and 」 in the message, so it must match to the letter, room
    // number included: "101호 메모" belongs to the cell at row 1, column 1 that typeInto fills.
    std::vector<Field> out{
        {"정산", "메모", 200, {"Enter"},
         [](RoomFixture& f) { return std::make_unique<SettlementDialog>(f.room(1), 0); },
         [](QDialog& d) -> QWidget* { return as<SettlementDialog>(d).memoEdit; },
         [](QDialog& d) { as<SettlementDialog>(d).saveEntry(); }},
        customer("이름", 40, &CustomerDialog::nameEdit),
        customer("연락처", 30, &CustomerDialog::phoneEdit),
        customer("차량번호", 20, &CustomerDialog::carNumberEdit),
        {"고객등록", "메모", 200, {"Member"},
         [](RoomFixture& f) { return std::make_unique<CustomerDialog>(nullptr, *f.list, 0); },
         [](QDialog& d) -> QWidget* { return as<CustomerDialog>(d).noteEdit; },
         [](QDialog& d) { as<CustomerDialog>(d).saveEntry(); }},
        booking("고객정보", 40, &ReservationDialog::customerCombo),
        booking("연락처", 30, &ReservationDialog::phoneEdit),
        booking("메모", 200, &ReservationDialog::memoEdit),
        {"판매상품 등록", "상품이름", 40, {"Goods"},
         [](RoomFixture& f) { return std::make_unique<SaleGoodsDialog>(nullptr, f.list->db(), 0); },
         [](QDialog& d) -> QWidget* { return as<SaleGoodsDialog>(d).nameEdit; },
         [](QDialog& d) { as<SaleGoodsDialog>(d).saveEntry(); }},
        {"지출상품 등록", "기타", 200, {"Goods"},
         [](RoomFixture& f) { return std::make_unique<ExpenseItemDialog>(nullptr, f.list->db(), 0); },
         [](QDialog& d) -> QWidget* { return as<ExpenseItemDialog>(d).noteEdit; },
         [](QDialog& d) { as<ExpenseItemDialog>(d).saveEntry(); },
         [](QDialog& d) { as<ExpenseItemDialog>(d).nameEdit->setText(QStringLiteral("세제")); }},
        {"지출등록", "기타", 200, {"Expense"},
         [](RoomFixture& f) {
             // The expense needs an item to choose. It is inserted before the dialog is built, and
             // prepare then picks the combo's first entry.
             f.list->db().write(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc) Values('세제', 3000, 0, 2, '')"));
             return std::make_unique<ExpenseDialog>(nullptr, f.list->db(), 0);
         },
         [](QDialog& d) -> QWidget* { return as<ExpenseDialog>(d).noteEdit; },
         [](QDialog& d) { as<ExpenseDialog>(d).saveEntry(); },
         [](QDialog& d) { as<ExpenseDialog>(d).nameCombo->setCurrentIndex(0); }},
        {"사용자 환경설정", "업소이름", 60, {"RGlobal"},
         [](RoomFixture& f) { return std::make_unique<UserOptionsDialog>(nullptr, *f.list); },
         [](QDialog& d) -> QWidget* { return as<UserOptionsDialog>(d).businessNameEdit; },
         [](QDialog& d) { as<UserOptionsDialog>(d).saveEntry(); }},
        {"객실메모", "101호 메모", 200, {"RConfig"},
         [](RoomFixture& f) { return std::make_unique<RoomMemosDialog>(nullptr, *f.list); },
         [](QDialog& d) -> QWidget* { return as<RoomMemosDialog>(d).textTable; },
         [](QDialog& d) { as<RoomMemosDialog>(d).saveTexts(); }},
        {"객실 옵션문자 입력", "101호 옵션 문자", 29, {"RConfig"},
         [](RoomFixture& f) { return std::make_unique<RoomCaptionsDialog>(nullptr, *f.list); },
         [](QDialog& d) -> QWidget* { return as<RoomCaptionsDialog>(d).textTable; },
         [](QDialog& d) { as<RoomCaptionsDialog>(d).saveTexts(); }},
        employee("이름", 40, &EmployeeDialog::nameEdit),
        employee("핸드폰", 30, &EmployeeDialog::mobileEdit),
        employee("주민등록", 20, &EmployeeDialog::residentNumberEdit),
        employee("전화", 30, &EmployeeDialog::phoneEdit),
        employee("주소", 200, &EmployeeDialog::addressEdit),
        employee("이메일", 60, &EmployeeDialog::emailEdit),
        employee("기타", 200, &EmployeeDialog::noteEdit),
        {"달력메모", "메모", 4000, {"Schedule"},
         [](RoomFixture& f) { return std::make_unique<CalendarMemoDialog>(nullptr, f.list.get()); },
         [](QDialog& d) -> QWidget* { return as<CalendarMemoDialog>(d).calendar->memoEditor; },
         [](QDialog& d) { as<CalendarMemoDialog>(d).saveMemo(); },
         [](QDialog& d) { as<CalendarMemoDialog>(d).newMemo(); }, 2},
        {"설치", "객실번호(1번째 칸)", 20, {"RConfig"},
         [](RoomFixture& f) { return std::make_unique<BoardLayoutDialog>(nullptr, *f.list); },
         [](QDialog& d) -> QWidget* { return as<BoardLayoutDialog>(d).numEdits[0]; },
         [](QDialog& d) { as<BoardLayoutDialog>(d).saveNumbers(); }, [](QDialog&) {}, 0, true},
        {"비밀번호 변경", "새비밀번호", 0, {"Emp"},
         [](RoomFixture& f) { return std::make_unique<PasswordChangeDialog>(nullptr, 0, f.list.get()); },
         [](QDialog& d) -> QWidget* { return as<PasswordChangeDialog>(d).newPasswordEdit; },
         [](QDialog& d) { as<PasswordChangeDialog>(d).changePassword(); }},
    };
    return out;
}

// A text of exactly `bytes` CP949 bytes.
QString ofBytes(int bytes) { return QString(bytes / 2, u'가') + QString(bytes % 2, u'a'); }
}

TEST(TypedTextFields, RefusedTextsAreToldKeptAndNotStored) {
    for (const Field& field : fields()) {
        const QString where = QString::fromUtf8(field.dialog) + u'/' + QString::fromUtf8(field.label);
        // The last two characters lie outside the BMP, so each is a surrogate pair in a QString;
        // the message must name them as whole code points, not as halves. This text is tried on
        // every row, also where no byte limit applies.
        QStringList texts{u("좋은방😀𠀀")};
        // One byte too many, counting what the dialog adds. A limit of 29 gives 30 bytes, 15
        // Hangul. A limit of 4000 with 2 added gives 3999 typed bytes, 1999 Hangul and one "a",
        // which makes 4001 in the column.
        if (field.limit > 0 && !field.lengthCapped) texts << ofBytes(field.limit - field.added + 1);
        for (const QString& text : texts) {
            // A new database for each text, so one refusal can't hide behind the leftovers of
            // another. Declared before the dialog, the fixture is destroyed after it, and the
            // dialog's references into it hold to the end.
            RoomFixture f(2);
            std::unique_ptr<QDialog> dialog = field.open(f);
            const QString before = dump(f, field.tables);
            // Messages shown while opening would spoil the count of exactly one below.
            f.messages.infos.clear();
            field.prepare(*dialog);
            typeInto(field.widget(*dialog), text);
            field.save(*dialog);
            // An ASSERT, since infos[0] is read next and must exist. It leaves the whole test, so
            // the rows after a failing one are not tried.
            ASSERT_EQ(f.messages.infos.size(), 1) << qPrintable(where) << ' ' << qPrintable(f.messages.infos.join(u'\n'));
            const QString message = f.messages.infos[0];
            EXPECT_TRUE(message.contains(u'「' + QString::fromUtf8(field.label) + u'」')) << qPrintable(where + u'\n' + message);
            // The limit is expected in the message even when the text was refused for its
            // characters and not for its length.
            if (field.limit > 0)
                EXPECT_TRUE(message.contains(QString::number(field.limit) + u("바이트"))) << qPrintable(where + u'\n' + message);
            // The too-long text consists of 가 and "a" alone, both in CP949, so its message can
            // only be about length and tells how long the typed text is.
            if (text.contains(u("😀")))
                EXPECT_TRUE(message.contains(u("😀(U+1F600) 𠀀(U+20000)"))) << qPrintable(where + u'\n' + message);
            else
                EXPECT_TRUE(message.contains(u("입력한 글은"))) << qPrintable(where + u'\n' + message);
            // A QDialog's result becomes Accepted through accept(), so any other value means the
            // save did not close it as done.
            EXPECT_NE(dialog->result(), QDialog::Accepted) << qPrintable(where);
            EXPECT_EQ(textOf(field.widget(*dialog)), text) << qPrintable(where);
            EXPECT_EQ(dump(f, field.tables), before) << qPrintable(where);
        }
    }
}

// The other side of the same boundary: with the test above it pins each limit to the byte, for
// example 29 stored and 30 refused.
TEST(TypedTextFields, ATextThatJustFitsIsStored) {
    for (const Field& field : fields()) {
        // Without a byte limit there is no text that just fits, and a capped edit would cut one of
        // that length before it reached the save.
        if (field.limit == 0 || field.lengthCapped) continue;
        const QString where = QString::fromUtf8(field.dialog) + u'/' + QString::fromUtf8(field.label);
        RoomFixture f(2);
        std::unique_ptr<QDialog> dialog = field.open(f);
        const QString before = dump(f, field.tables);
        field.prepare(*dialog);
        // For a limit of 29 this is 14 Hangul and one "a"; for the calendar memo it is 3998 bytes,
        // leaving room for the 2 the dialog adds.
        typeInto(field.widget(*dialog), ofBytes(field.limit - field.added));
        field.save(*dialog);
        // Other messages are allowed, since some dialogs report a successful save; only one that
        // names this field counts as a refusal.
        for (const QString& m : f.messages.infos)
            EXPECT_FALSE(m.contains(u'「' + QString::fromUtf8(field.label) + u'」')) << qPrintable(where + u'\n' + m);
        // Shows that the save changed something in the row's tables; the stored text itself is not
        // read back.
        EXPECT_NE(dump(f, field.tables), before) << qPrintable(where);
    }
}
