#pragma once
// The lookup lists shown as "Seq=Name" texts, so that the tests compare and
// print them as the operator reads them.
#include "core/settings/Lookups.h"
#include <QStringList>

inline QStringList seqNames(const QList<CustomerRecord>& customers) {
    QStringList out;
    for (const CustomerRecord& c : customers) out << QString::number(c.seq) + u'=' + c.name;
    return out;
}
inline QStringList seqPhones(const QList<CustomerRecord>& customers) {
    QStringList out;
    for (const CustomerRecord& c : customers) out << QString::number(c.seq) + u'=' + c.phone;
    return out;
}
inline QStringList seqNames(const QList<EmployeeRecord>& employees) {
    QStringList out;
    for (const EmployeeRecord& e : employees) out << QString::number(e.seq) + u'=' + e.name;
    return out;
}
// "ID=stored password" per account.
inline QStringList accountTexts(const QList<OperatorAccount>& accounts) {
    QStringList out;
    for (const OperatorAccount& a : accounts) out << a.id + u'=' + a.storedPassword;
    return out;
}
// Accounts from "ID=stored password" texts.
inline QList<OperatorAccount> accountsOf(const QStringList& texts) {
    QList<OperatorAccount> out;
    for (const QString& t : texts) out.append({t.section(u'=', 0, 0), t.mid(t.indexOf(u'=') + 1)});
    return out;
}
