#pragma once
// Values shared by the whole run, as the start-up sequence sets them.
#include <QString>
#include <QStringList>

extern bool LocalMode;             // set only by the program entry
extern QString ProgramDir;         // the program's folder, ending in '/'
extern QString RemoteHost, RemoteDataDir, RemotePassword;
extern int RemoteScreenWidth;
extern unsigned char CurrentOperator; // 0 nobody, 1..4 the logged-in account
extern QStringList OperatorAccounts;  // "ID=stored password", Seq 1..4
extern QStringList EmployeeNames;     // "Seq=Name"
extern QStringList CustomerNames;     // "Seq=Name", in name order
extern QStringList CustomerPhones;    // "Seq=Tel", same order
