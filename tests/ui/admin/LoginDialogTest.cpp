// The login dialog and its keypad, on the offscreen platform.
#include "support/AdminTestSupport.h"
#include "support/LookupTexts.h"
#include "support/NamedChild.h"
#include "ui/admin/LoginDialog.h"
#include "ui/admin/PasswordChangeDialog.h"
#include "core/admin/OperatorLogin.h"
#include "ui/admin/KeyPad.h"
#include "core/settings/PasswordHash.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// The index is the key's place in the row: 0 to 9 are the digits, 10 is "<". The form must have
// been shown, as keyPad is null until then.
QToolButton* key(LoginDialog& form, int i) { return form.keyPad->keys().at(i).data(); }
}

TEST(LoginDialog, LayoutAccountsAndPreselection) {
    Session session;
    const QList<OperatorAccount> accounts = accountsOf({QStringLiteral("관리자=A"), QStringLiteral("카운터=B"), QStringLiteral("설치기사=C"),
                        QStringLiteral("대표=D")});
    // Position 2 is the third account; the selection is checked after show().
    LoginDialog form(nullptr, session, accounts, 2, nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("사용자 확인"));
    EXPECT_EQ(named<QComboBox>(form, "idCombo")->count(), 4);
    EXPECT_EQ(named<QComboBox>(form, "idCombo")->itemText(3), QStringLiteral("대표"));
    EXPECT_FALSE(named<QComboBox>(form, "idCombo")->isEditable());
    EXPECT_EQ(named<QLineEdit>(form, "passwordEdit")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(named<QPushButton>(form, "okButton")->text(), QStringLiteral("확인"));
    EXPECT_TRUE(named<QPushButton>(form, "okButton")->isDefault());
    EXPECT_EQ(named<QPushButton>(form, "closeButton")->text(), QStringLiteral("닫기"));
    EXPECT_EQ(named<QPushButton>(form, "passwordChangeButton")->text(), QStringLiteral("비밀번호 변경"));
    EXPECT_EQ(form.keyPad, nullptr); // the keypad comes with the first showing
    form.show();
    EXPECT_EQ(named<QComboBox>(form, "idCombo")->currentIndex(), 2);
    // focusWidget() of the form names the child that holds its focus even when the window is not
    // active, so the check does not depend on a window manager.
    EXPECT_EQ(form.focusWidget(), named<QLineEdit>(form, "passwordEdit"));
}

TEST(LoginDialog, KeypadKeysStandInOneRow) {
    Session session;
    const QList<OperatorAccount> accounts = accountsOf({QStringLiteral("관리자=A")});
    LoginDialog form(nullptr, session, accounts, 0, nullptr);
    form.show();
    ASSERT_NE(form.keyPad, nullptr);
    ASSERT_EQ(form.keyPad->keys().size(), 11);
    const QStringList captions{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "<"};
    for (int i = 0; i < 11; ++i) {
        QToolButton* k = key(form, i);
        EXPECT_EQ(k->text(), captions[i]);
        // Keys are 28 wide with a gap of 3, hence the step of 31: key 0 starts at 10, key 10 at
        // 320. The coordinates are the dialog's own, as the keys are its direct children.
        EXPECT_EQ(k->geometry(), QRect(10 + i * 31, 105, 28, 28)) << i;
        EXPECT_EQ(k->parentWidget(), &form);
        // Without this, a click on a key could take the focus from the password field, and the
        // typing test below relies on it staying there.
        EXPECT_EQ(k->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(k->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(k->font().family(), QStringLiteral("굴림체"));
        EXPECT_EQ(k->font().pointSize(), 12);
        EXPECT_TRUE(k->font().bold());
    }
}

TEST(LoginDialog, KeypadTyping) {
    Session session;
    const QList<OperatorAccount> accounts = accountsOf({QStringLiteral("관리자=A"), QStringLiteral("카운터=B")});
    LoginDialog form(nullptr, session, accounts, 0, nullptr);
    form.show();
    // "<" on an empty field leaves it empty.
    QTest::mouseClick(key(form, 10), Qt::LeftButton);
    EXPECT_EQ(named<QLineEdit>(form, "passwordEdit")->text(), QString());
    // 1, 2, 3 give "123", key 10 takes the 3 away again, and 4 makes "124".
    for (int i : {1, 2, 3, 10, 4}) QTest::mouseClick(key(form, i), Qt::LeftButton);
    EXPECT_EQ(named<QLineEdit>(form, "passwordEdit")->text(), QStringLiteral("124"));
    EXPECT_EQ(named<QLineEdit>(form, "passwordEdit")->cursorPosition(), 3);
    EXPECT_EQ(form.focusWidget(), named<QLineEdit>(form, "passwordEdit")); // the keys never take the focus
    // A key pressed while the account list has the focus starts the entry anew.
    named<QComboBox>(form, "idCombo")->setFocus();
    QTest::mouseClick(key(form, 5), Qt::LeftButton);
    // The "124" from before is gone, not extended to "1245".
    EXPECT_EQ(named<QLineEdit>(form, "passwordEdit")->text(), QStringLiteral("5"));
    EXPECT_EQ(form.focusWidget(), named<QLineEdit>(form, "passwordEdit"));
    // "<" removes one whole character, also when it is a Korean syllable.
    named<QLineEdit>(form, "passwordEdit")->setText(QStringLiteral("가나"));
    QTest::mouseClick(key(form, 10), Qt::LeftButton);
    EXPECT_EQ(named<QLineEdit>(form, "passwordEdit")->text(), QStringLiteral("가"));
}

// The keypad's buttons must not outlive the dialog. QPointer turns null when its object is
// deleted, which makes that visible after the block.
TEST(LoginDialog, KeysGoWithTheDialog) {
    Session session;
    const QList<OperatorAccount> accounts = accountsOf({QStringLiteral("관리자=A")});
    QPointer<QToolButton> first;
    {
        LoginDialog form(nullptr, session, accounts, 0, nullptr);
        form.show();
        first = key(form, 0);
        // Checked inside the block, so that the null seen later can only come from the dialog's
        // destruction.
        ASSERT_FALSE(first.isNull());
    }
    EXPECT_TRUE(first.isNull());
}

TEST(LoginDialog, OkLogsInOrSaysThePasswordIsWrong) {
    Session session;
    // The first account holds a plain password and the second a hashed one, so both stored forms
    // go through the same dialog.
    const QList<OperatorAccount> accounts = accountsOf({QStringLiteral("관리자=ABC"), QStringLiteral("카운터=") + hashOperatorPassword(QStringLiteral("2222"), 1000)});
    // " abc " matches "ABC": blanks around it and the letter case do not count for the plain
    // password. "222" shows that a beginning is not enough, and the last row that the password of
    // another account does not open the chosen one.
    const struct { int position; const char* typed; bool ok; } table[] = {
        {0, " abc ", true}, {1, "2222", true}, {1, "222", false}, {0, "2222", false}};
    for (const auto& row : table) {
        // The session is shared by the rows, so the level left by a successful login must be
        // cleared before the next one.
        session.operatorLevel = OperatorLevel::None;
        // A recorder per row keeps its messages apart from those of the rows before.
        MessageRecorder boxes;
        LoginDialog form(nullptr, session, accounts, row.position, nullptr);
        form.show();
        named<QLineEdit>(form, "passwordEdit")->setText(QString::fromUtf8(row.typed));
        // The focus is moved away first; otherwise finding it on the password field after a
        // failure would prove nothing.
        named<QComboBox>(form, "idCombo")->setFocus();
        QTest::mouseClick(named<QPushButton>(form, "okButton"), Qt::LeftButton);
        // Rejected is also the result of a dialog that has not been closed, which is why the
        // failing rows check isVisible() as well.
        EXPECT_EQ(form.result(), row.ok ? QDialog::Accepted : QDialog::Rejected) << row.typed;
        // The level is the account's position plus 1: position 0 gives level 1, position 1 gives
        // level 2.
        EXPECT_EQ(session.operatorLevel, row.ok ? OperatorLevel(row.position + 1) : OperatorLevel::None) << row.typed;
        EXPECT_EQ(boxes.infos, row.ok ? QStringList{} : QStringList{LoginTexts::wrongPassword()});
        if (!row.ok) {
            EXPECT_TRUE(form.isVisible()); // stays open, text kept, focus back on the password
            EXPECT_EQ(named<QLineEdit>(form, "passwordEdit")->text(), QString::fromUtf8(row.typed));
            EXPECT_EQ(form.focusWidget(), named<QLineEdit>(form, "passwordEdit"));
        }
    }
}

TEST(LoginDialog, EscapeCancelsWithoutChangingTheLogin) {
    Session session;
    const QList<OperatorAccount> accounts = accountsOf({QStringLiteral("관리자=ABC")});
    // Starting from a level other than None shows whether cancelling clears or replaces the login
    // already there.
    session.operatorLevel = OperatorLevel::Counter;
    LoginDialog form(nullptr, session, accounts, 0, nullptr);
    form.show();
    // This text would be accepted with OK, so the unchanged level below is owed to Escape alone.
    named<QLineEdit>(form, "passwordEdit")->setText(QStringLiteral("abc"));
    QTest::keyClick(named<QLineEdit>(form, "passwordEdit"), Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(session.operatorLevel, OperatorLevel::Counter);
}

TEST(PasswordChangeDialog, OkStoresTheNewPasswordAndCloses) {
    AdminDatabase db;
    db.setPlainPassword(2, QStringLiteral("OLD"));
    // The dialog is given 1 while the database helpers use 2 for the same account: one counts from
    // 0, the other from 1.
    PasswordChangeDialog form(nullptr, 1, db.list.get());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("비밀번호 변경"));
    form.show();
    MessageRecorder boxes;
    form.newPasswordEdit->setText(QStringLiteral("55"));
    form.repeatPasswordEdit->setText(QStringLiteral("56"));
    // The old password is still empty here, yet the message expected for this click is about the
    // new ones: the two new entries are compared first.
    QTest::mouseClick(form.okButton, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    form.repeatPasswordEdit->setText(QStringLiteral("55"));
    // "old" is accepted for the stored "OLD", so the case does not matter here either.
    form.oldPasswordEdit->setText(QStringLiteral("old"));
    QTest::mouseClick(form.okButton, Qt::LeftButton);
    // Two clicks, two messages in this order; the second click must not repeat the first
    // complaint.
    EXPECT_EQ(boxes.infos, (QStringList{LoginTexts::newPasswordsDiffer(), LoginTexts::passwordChanged()}));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The account began with a plain password; changing it also moves it to the hashed form.
    EXPECT_TRUE(isHashedPassword(db.storedPassword(2)));
}
