#pragma once
// Values shared by the whole run, as the start-up sequence sets them. The
// mode, the program's folder and the operator are the Session's.
#include <QString>
#include <QStringList>

extern QString RemoteHost, RemoteDataDir, RemotePassword;
extern int RemoteScreenWidth;
extern QStringList OperatorAccounts;  // "ID=stored password", Seq 1..4
extern QStringList EmployeeNames;     // "Seq=Name"
extern QStringList CustomerNames;     // "Seq=Name", in name order
extern QStringList CustomerPhones;    // "Seq=Tel", same order
