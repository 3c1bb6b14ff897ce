#pragma once
// Who works at this desk and how the program runs: the mode and the program's
// folder are fixed at start-up, the operator changes with every login and
// logout. One value, owned by the program's composition root and handed to
// what reads it (the room list carries it for the domain below it).
#include "core/settings/OperatorLevel.h"
#include <QString>

// Where a remote client's database is, as its login found it: the business
// computer's address ("host" or "host/port"), the database's folder there,
// and the screen width of the front desk (0 when not known).
struct RemoteDesk {
    QString host;
    QString dataFolder;
    int screenWidth = 0;
};

struct Session {
    bool localMode = false;   // the front desk (local database, serial line); else a remote client
    QString programFolder;    // the program's folder, ending in '/'
    OperatorLevel operatorLevel = OperatorLevel::None; // the logged-in account
    RemoteDesk remote;        // remote client mode only

    bool loggedIn() const { return operatorLevel >= OperatorLevel::Manager && operatorLevel <= OperatorLevel::Owner; }
    void logOut() { operatorLevel = OperatorLevel::None; }
};
