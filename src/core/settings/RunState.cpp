#include "core/settings/RunState.h"

QString remoteHost, RemoteDataDir, RemotePassword;
int remoteScreenWidth = 0;
QStringList operatorAccounts;
QStringList employeeNames;
QStringList customerNames;
QStringList customerPhones;
