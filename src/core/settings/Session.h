#pragma once
// Who works at this desk and how the program runs: the mode and the program's
// folder are fixed at start-up, the operator changes with every login and
// logout. One value, owned by the program's composition root and handed to
// what reads it (the room list carries it for the domain below it).
#include "core/settings/OperatorLevel.h"
#include <QString>

struct Session {
    bool localMode = false;   // the front desk (local database, serial line); else a remote client
    QString programFolder;    // the program's folder, ending in '/'
    OperatorLevel operatorLevel = OperatorLevel::None; // the logged-in account

    bool loggedIn() const { return operatorLevel >= OperatorLevel::Manager && operatorLevel <= OperatorLevel::Owner; }
    void logOut() { operatorLevel = OperatorLevel::None; }
};
