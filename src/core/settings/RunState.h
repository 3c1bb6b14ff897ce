#pragma once
// Values shared by the whole run, as the start-up sequence sets them. The
// mode, the program's folder and the operator are the Session's.
#include <QString>
#include <QStringList>

extern QStringList operatorAccounts;  // "ID=stored password", Seq 1..4
extern QStringList employeeNames;     // "Seq=Name"
extern QStringList customerNames;     // "Seq=Name", in name order
extern QStringList customerPhones;    // "Seq=Tel", same order
