/*
 * Defines the run's shared values, empty or zero until set.
 */
#include "core/settings/RunState.h"

QString remoteHost, RemoteDataDir, RemotePassword;
int remoteScreenWidth = 0;
