#pragma once
// Who works at this desk and how the program runs: the mode and the program's
// folder are fixed at start-up, the operator changes with every login and
// logout. One value, owned by the program's composition root and handed to
// what reads it (the room list carries it for the domain below it).
#include <QString>

struct Session {
    bool localMode = false;   // the front desk (local database, serial line); else a remote client
    QString programFolder;    // the program's folder, ending in '/'
    int operatorNumber = 0;   // 0 nobody, 1..4 the logged-in account

    bool loggedIn() const { return operatorNumber >= 1 && operatorNumber <= 4; }
    void logOut() { operatorNumber = 0; }
};
