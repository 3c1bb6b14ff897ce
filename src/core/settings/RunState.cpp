#include "core/settings/RunState.h"

QStringList operatorAccounts;
QStringList employeeNames;
QStringList customerNames;
QStringList customerPhones;
