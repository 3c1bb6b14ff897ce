#include "core/settings/RunState.h"

bool LocalMode = false;
QString ProgramDir;
QString RemoteHost, RemoteDataDir, RemotePassword;
int RemoteScreenWidth = 0;
unsigned char CurrentOperator = 0;
QStringList OperatorAccounts;
QStringList EmployeeNames;
QStringList CustomerNames;
QStringList CustomerPhones;
