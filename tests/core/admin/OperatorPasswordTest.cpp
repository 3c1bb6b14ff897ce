// Login and password change against a real database.
#include "support/AdminTestSupport.h"
#include "support/LookupTexts.h"
#include "core/admin/OperatorLogin.h"
#include "core/settings/OperatorPassword.h"
#include "core/settings/PasswordHash.h"
#include <gtest/gtest.h>

// Trimming works on the two ends only: the blank inside "a b" survives, while \x01 and \x1f at the
// edges go like blanks do. Text made of nothing else comes back empty.
TEST(OperatorLogin, TypedTextIsTrimmedOfBlanksAndControlCharacters) {
    EXPECT_EQ(trimEntered(QStringLiteral(" \t abc\x01\r\n")), QStringLiteral("abc"));
    EXPECT_EQ(trimEntered(QStringLiteral("a b")), QStringLiteral("a b"));
    EXPECT_EQ(trimEntered(QStringLiteral(" \x1f ")), QString());
    EXPECT_EQ(trimEntered(QStringLiteral(" 가나 ")), QStringLiteral("가나"));
}

// Positions count from 0 and account numbers from 1, so position 1 in the table is account 2 with
// "가나다". Letter case is ignored at login: "abc", "ABC" and "aBc" all open the stored "ABC".
TEST(OperatorLogin, PlainStoredPasswordsFromEarlierDatabases) {
    AdminDatabase db;
    Session& session = db.list->session();
    db.setPlainPassword(1, QStringLiteral("ABC"));
    db.setPlainPassword(2, QStringLiteral("가나다"));
    const struct { int position; const char* typed; bool ok; } table[] = {
        {0, "abc", true},   {0, "  abc \t", true}, {0, "ABC", true},   {0, "aBc", true},
        {0, "ab", false},   {0, "abcd", false},    {1, "가나다", true}, {1, " 가나다 ", true},
        {1, "가나", false}, {1, "ABC", false},     {2, "abc", false}, // account 3 keeps its own password
    };
    for (const auto& row : table) {
        // A new recorder for each row keeps messages of earlier rows out of the comparison below.
        MessageRecorder boxes;
        // Reset for each row, or the level left by an earlier successful login could pass for the
        // result of this one.
        session.operatorLevel = OperatorLevel::None;
        const QString typed = QString::fromUtf8(row.typed);
        EXPECT_EQ(tryOperatorLogin(session, db.list->lookups().operators, row.position, typed), row.ok) << row.typed;
        // The level follows from the position: a login at position 0 must give level 1, and a
        // refused one must leave None.
        EXPECT_EQ(session.operatorLevel, row.ok ? OperatorLevel(row.position + 1) : OperatorLevel::None) << row.typed;
        EXPECT_EQ(boxes.infos, row.ok ? QStringList{} : QStringList{LoginTexts::wrongPassword()}) << row.typed;
    }
}

// A new database must already hold hashes for its four accounts, and the plain factory passwords
// must still open them.
TEST(OperatorLogin, FactoryAccountsAreHashedAndStillLogIn) {
    AdminDatabase db;
    Session& session = db.list->session();
    MessageRecorder boxes;
    for (int n = 1; n <= 4; ++n) {
        const QString stored = db.storedPassword(n);
        EXPECT_TRUE(isHashedPassword(stored)) << n;
        // Builds the account's digit four times, "2222" for account 2, and makes sure that this
        // text is not readable in the stored form.
        EXPECT_FALSE(stored.contains(QString(4, QChar(u'0' + n)))) << n;
    }
    EXPECT_TRUE(tryOperatorLogin(session, db.list->lookups().operators, 1, QStringLiteral("2222")));
    EXPECT_EQ(session.operatorLevel, OperatorLevel::Counter);
    // The same text that has just opened account 2 must fail for account 1, which shows that the
    // position selects the password to compare with.
    EXPECT_FALSE(tryOperatorLogin(session, db.list->lookups().operators, 0, QStringLiteral("2222")));
    EXPECT_EQ(session.operatorLevel, OperatorLevel::Counter); // a failed login changes nothing
}

// Each row must be refused with exactly one message, which shows the order of the checks: "wrong"
// with differing new entries reports the difference, and reports the old password only once the
// entries agree.
TEST(PasswordChange, OrderOfChecksAndTheirMessages) {
    const QString mismatch = LoginTexts::newPasswordsDiffer(), wrongOld = LoginTexts::wrongOldPassword();
    // In the last row the new entries differ only in outer blanks, so they count as equal and the
    // empty old password is what gets refused.
    const struct { const char* old; const char* fresh; const char* confirm; QString message; } table[] = {
        // The two new entries are compared first: the old password is not even examined.
        {"wrong", "777", "778", mismatch},
        {"abc", "New1", "new1", mismatch}, // letter case counts here
        {"abc", "777", "", mismatch},
        {"wrong", "777", "777", wrongOld},
        {"", " 777", "777 ", wrongOld},
    };
    AdminDatabase db;
    db.setPlainPassword(1, QStringLiteral("ABC"));
    for (const auto& row : table) {
        MessageRecorder boxes;
        EXPECT_FALSE(changeOperatorPassword(*db.list, 0, QString::fromUtf8(row.old), QString::fromUtf8(row.fresh),
                                            QString::fromUtf8(row.confirm)))
            << row.old << "/" << row.fresh << "/" << row.confirm;
        EXPECT_EQ(boxes.infos, QStringList{row.message}) << row.old << "/" << row.fresh << "/" << row.confirm;
        // One database serves all rows, so this also guarantees the next row the same starting
        // point.
        EXPECT_EQ(db.storedPassword(1), QStringLiteral("ABC"));
    }
}

// Follows one successful change at position 2, which is account 3, through the message, the stored
// row and the reloaded account list.
TEST(PasswordChange, NewPasswordIsStoredHashedAndReplacesTheOldOne) {
    AdminDatabase db;
    Session& session = db.list->session();
    db.setPlainPassword(3, QStringLiteral("ABC"));
    const QString firstBefore = db.storedPassword(1);
    session.operatorLevel = OperatorLevel::Manager;
    MessageRecorder boxes;
    // " abc " matches the stored "ABC" once trimmed and case-folded, and " neu7 " equals "neu7"
    // once trimmed.
    ASSERT_TRUE(changeOperatorPassword(*db.list, 2, QStringLiteral(" abc "), QStringLiteral(" neu7 "),
                                       QStringLiteral("neu7")));
    EXPECT_EQ(boxes.infos, QStringList{LoginTexts::passwordChanged()});
    EXPECT_EQ(session.operatorLevel, OperatorLevel::Manager); // a change logs nobody in

    const QString stored = db.storedPassword(3);
    EXPECT_TRUE(isHashedPassword(stored));
    // Compared without regard to case, because a password folded to "NEU7" before storing would
    // otherwise slip through.
    EXPECT_FALSE(stored.contains(QStringLiteral("neu7"), Qt::CaseInsensitive));
    EXPECT_FALSE(stored.contains(u'\''));
    // The accounts were reloaded: the list holds the stored form, not the typed text.
    EXPECT_EQ(accountTexts(db.list->lookups().operators).at(2), QStringLiteral("설치기사=") + stored);
    EXPECT_TRUE(checkOperatorPassword(db.list->lookups().operators, 2, QStringLiteral("NEU7"))); // letters fold as before
    EXPECT_FALSE(checkOperatorPassword(db.list->lookups().operators, 2, QStringLiteral("ABC")));
    EXPECT_EQ(db.storedPassword(1), firstBefore); // other rows untouched
}

// Three blanks are trimmed to nothing and so agree with the empty confirmation. The empty password
// is then hashed like others: empty input passes the check and the old "x" no longer does.
TEST(PasswordChange, EmptyNewPasswordIsAccepted) {
    AdminDatabase db;
    db.setPlainPassword(2, QStringLiteral("X"));
    MessageRecorder boxes;
    ASSERT_TRUE(changeOperatorPassword(*db.list, 1, QStringLiteral("x"), QStringLiteral("   "), QString()));
    EXPECT_TRUE(isHashedPassword(db.storedPassword(2)));
    EXPECT_TRUE(checkOperatorPassword(db.list->lookups().operators, 1, QString()));
    EXPECT_FALSE(checkOperatorPassword(db.list->lookups().operators, 1, QStringLiteral("x")));
}

// Makes the database itself refuse the update, so the real write and rollback path runs.
TEST(PasswordChange, FailedWriteIsRolledBackAndTheOldPasswordKeepsWorking) {
    AdminDatabase db;
    db.setPlainPassword(1, QStringLiteral("ABC"));
    // The database refuses every change of an account row.
    db.list->db().write(QStringLiteral("Create Exception E_NO_PASS 'no password changes'"));
    // The exception has to be created before the trigger that names it. Before Update stops the
    // row from changing at all.
    db.list->db().write(QStringLiteral(
        "Create Trigger EMP_NO_PASS For Emp Before Update As Begin Exception E_NO_PASS; End"));
    MessageRecorder boxes;
    // As the system always did, the operator is told of success all the same.
    EXPECT_TRUE(changeOperatorPassword(*db.list, 0, QStringLiteral("abc"), QStringLiteral("999"),
                                       QStringLiteral("999")));
    EXPECT_EQ(boxes.infos, QStringList{LoginTexts::passwordChanged()});
    // The success message above proves nothing about the write; this count, the stored text and
    // the two password checks do.
    EXPECT_EQ(db.list->failedWrites(), 1); // rolled back and logged
    EXPECT_EQ(db.storedPassword(1), QStringLiteral("ABC"));
    EXPECT_TRUE(checkOperatorPassword(db.list->lookups().operators, 0, QStringLiteral("abc")));
    EXPECT_FALSE(checkOperatorPassword(db.list->lookups().operators, 0, QStringLiteral("999")));
}

// Takes the account number, counted from 1, not the list position. The text arrives in the row as
// "its", readable and not hashed, so hashing is not done at this level.
TEST(PasswordChange, SetOperatorPasswordWritesOnlyThatRow) {
    AdminDatabase db;
    storeOperatorPassword(*db.list, 4, QStringLiteral("it's"));
    EXPECT_EQ(db.list->failedWrites(), 0);
    EXPECT_EQ(db.storedPassword(4), QStringLiteral("its")); // quotes are removed, never doubled
    // Account 3 still has its factory hash, a sign that the update was limited to row 4.
    EXPECT_TRUE(isHashedPassword(db.storedPassword(3)));
}
