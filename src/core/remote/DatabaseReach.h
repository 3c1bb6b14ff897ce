#pragma once
// Opening the business computer's database from afar, within a time bound:
// a host that does not answer, or that takes the connection and never
// replies, is given up instead of holding the client for minutes.
#include "core/db/Database.h"
#include "core/remote/RemoteAddress.h"
#include <functional>
#include <memory>

namespace DatabaseReach {
// The operator is told within 15 s of the login: the probe and the attach
// share this bound, and the windows around them (and a loaded machine) the rest.
constexpr int BoundMs = 12000;

struct Result {
    std::unique_ptr<Database> db; // open, or null
    QString message;              // what to tell the user when db is null
};

// `step` is told what is being tried (for the progress window).
Result open(const RemoteAddress& address, const QString& programDir, const QString& user, const QString& password,
            const std::function<void(const QString&)>& step, int boundMs = BoundMs);
}
