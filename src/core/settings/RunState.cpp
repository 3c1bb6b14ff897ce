#include "core/settings/RunState.h"

QString RemoteHost, RemoteDataDir, RemotePassword;
int RemoteScreenWidth = 0;
QStringList OperatorAccounts;
QStringList EmployeeNames;
QStringList CustomerNames;
QStringList CustomerPhones;
