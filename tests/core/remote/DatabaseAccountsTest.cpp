// The two database accounts of scripts/db-accounts.sh on a real private
// Firebird server: the front desk may do everything the program does, a
// client everything but touch the operators' accounts.
#include "core/db/Database.h"
#include "support/FirebirdServer.h"
#include "support/TestSupport.h"
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Account { QString user, password; };

Account accountIn(const QString& settingsFile) {
    QSettings s(settingsFile, QSettings::IniFormat);
    return {s.value(QStringLiteral("database/user")).toString(), s.value(QStringLiteral("database/password")).toString()};
}

// The error of a statement, or empty when it was written.
QString refusal(Database& db, const QString& sql) {
    try {
        db.write(sql);
        return {};
    } catch (const DbError& e) {
        return e.text;
    }
}
}

TEST(DatabaseAccounts, AClientCannotTouchTheOperatorAccounts) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    TestSupport::FreshDatabase file;
    QTemporaryDir settings;
    const QString deskFile = settings.filePath(QStringLiteral("desk.conf")), clientFile = settings.filePath(QStringLiteral("client.conf"));

    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), server.user());
    env.insert(QStringLiteral("ISC_PASSWORD"), server.password());
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList args{QStringLiteral("--desk-settings"), deskFile, QStringLiteral("--client-settings"), clientFile,
                           server.databaseName(file.path())};
    script.start((TestSupport::sourceDir() + QStringLiteral("/scripts/db-accounts.sh")), args);
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAll().constData();
    const QByteArray said = script.readAll();
    const Account desk = accountIn(deskFile), client = accountIn(clientFile);
    EXPECT_EQ(desk.user, QStringLiteral("INNBOARD_DESK"));
    EXPECT_EQ(client.user, QStringLiteral("INNBOARD_CLIENT"));
    EXPECT_GE(client.password.size(), 24);
    EXPECT_FALSE(said.contains(client.password.toUtf8())); // written to the settings, not shown
    EXPECT_EQ(QFile::permissions(clientFile) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    Database asClient(server.databaseName(file.path()), client.user, client.password);
    Database asDesk(server.databaseName(file.path()), desk.user, desk.password);
    // What a client is refused, and why; the desk may change a password, but nobody adds or removes operators.
    const struct { const char* sql; const char* clientRefusal; const char* deskRefusal; } table[] = {
        {"Update Emp Set Pass = 'x' Where Seq = 1", "COLUMN EMP.PASS", nullptr},
        {"Update Emp Set ID = 'x' Where Seq = 2", "COLUMN EMP.ID", nullptr},
        {"Update Emp Set Seq = 9 Where Seq = 3", "COLUMN EMP.SEQ", "OPERATOR_ROWS_FIXED"},
        {"Delete From Emp Where Seq = 4", "OPERATOR_ROWS_FIXED", "OPERATOR_ROWS_FIXED"},
        // A row before the four would read as operator 1 (they are loaded in Seq order).
        {"Insert Into Emp(Seq, ID, Pass) Values (0, 'x', 'x')", "OPERATOR_ROWS_FIXED", "OPERATOR_ROWS_FIXED"},
        // What clients do every day stays theirs: employees, the board colour, rooms.
        {"Insert Into Emp(Name, InDate) Values ('employee', '2024-07-10')", nullptr, nullptr},
        {"Update Emp Set Name = 'n', Tel = '1', Etc = '7' Where Seq = 2", nullptr, nullptr},
        {"Delete From Emp Where Seq > 4", nullptr, nullptr},
        {"Update RStatus Set Status = 1 Where RIndex = 1", nullptr, nullptr},
        {"Insert Into Enter(RIndex, InType) Values (1, 1)", nullptr, nullptr},
    };
    for (const auto& row : table) {
        const QString sql = QString::fromLatin1(row.sql);
        for (auto [db, expected, who] : {std::tuple{&asClient, row.clientRefusal, "client"}, std::tuple{&asDesk, row.deskRefusal, "desk"}}) {
            const QString error = refusal(*db, sql);
            if (expected) EXPECT_TRUE(error.contains(QString::fromLatin1(expected))) << who << ": " << row.sql << " → " << qPrintable(error);
            else EXPECT_TRUE(error.isEmpty()) << who << ": " << row.sql << " → " << qPrintable(error);
        }
    }
    EXPECT_EQ(asClient.read(QStringLiteral("Select Count(*) From Emp Where Seq < 5")).value(0, 0).toInt(), 4);
    EXPECT_EQ(asClient.read(QStringLiteral("Select Pass From Emp Where Seq = 1")).value(0, 0).toText(), QStringLiteral("x")); // the desk's
    asClient.close();
    asDesk.close();
}
