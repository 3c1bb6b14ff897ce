#pragma once
// The accounts of the directory stand-in: one line per account,
//   ID,password,address,program folder,screen width
// ('#' starts a comment line). IDs match without regard to letter case.
#include <QString>
#include <QVector>
#include <optional>

struct Account {
    QString id, password, address, dir;
    int screen = 1024;
};

struct AccountsFile {
    QVector<Account> accounts;
    QString error; // empty when every line was read
    std::optional<Account> find(const QString& id) const;
};

AccountsFile readAccounts(const QString& path);
