#pragma once
// A plausible history for a sample board, so that reports can be tried and
// measured on real volumes: about ten stays per room and business day of
// mixed types and payments, their charges and their door, key and cleaning
// events, a few hidden stays, expenses and reservations.
#include "core/base/DateTime.h"
#include <functional>

class Database;

struct DemoHistoryCounts {
    qint64 stays = 0, events = 0, charges = 0, expenses = 0, reservations = 0;
};

// Fills the `days` business days up to `now` (the last one in progress: only
// what has happened by `now`) for rooms 1..rooms. One transaction per day;
// the same arguments always give the same rows. progress(day done, days).
DemoHistoryCounts writeDemoHistory(Database& db, int rooms, int days, DateTime now,
                                   const std::function<void(int, int)>& progress = {});
