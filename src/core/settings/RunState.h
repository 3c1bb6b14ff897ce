#pragma once
// Values shared by the whole run, as the start-up sequence sets them. The
// mode, the program's folder and the operator are the Session's; the lists
// the screens pick names from are the Lookups'.
#include <QString>

extern QString remoteHost, RemoteDataDir, RemotePassword;
extern int remoteScreenWidth;
