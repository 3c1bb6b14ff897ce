/*
 * Reads a comma-separated accounts file into a list and finds accounts in it by ID. Reading stops
 * at the first bad line, with error set and the earlier accounts still in the list, so callers
 * check error first.
 */
#include "Accounts.h"
#include <QFile>
#include <QStringList>

std::optional<Account> AccountsFile::find(const QString& id) const {
    // If an ID is listed twice, the first line wins.
    for (const Account& a : accounts)
        if (a.id.compare(id.trimmed(), Qt::CaseInsensitive) == 0) return a;
    return std::nullopt;
}

AccountsFile readAccounts(const QString& path) {
    AccountsFile out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return out;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList f = line.split(u',');
        // Exactly five parts, so a comma inside a field makes the line bad.
        bool ok = f.size() == 5;
        Account a;
        if (ok) {
            // toInt overwrites ok, so a width such as "wide" fails the check below.
            a = {f[0].trimmed(), f[1].trimmed(), f[2].trimmed(), f[3].trimmed(), f[4].trimmed().toInt(&ok)};
            ok = ok && !a.id.isEmpty() && !a.password.isEmpty() && !a.address.isEmpty() && !a.dir.isEmpty() &&
                 a.screen > 0;
        }
        if (!ok) {
            out.error = QStringLiteral("%1 line %2: want ID,password,address,folder,screen width").arg(path).arg(i + 1);
            return out;
        }
        out.accounts << a;
    }
    return out;
}
