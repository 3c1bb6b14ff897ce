#pragma once
// Writes stays, charges and room events straight into a database, for the
// report tests: each call one row, with the columns the reports read.
#include "core/base/DateTime.h"
#include <QString>

class Database;

struct StaySpec {
    int rIndex = 1;
    int inType = 1;
    DateTime in, out, clean, finish;
    int inMoney = 20000, addMoney = 0, cashType = 1;
    bool hidden = false;
    int member = 0, man = 0, woman = 0;
    QString carNum, memo;
};

namespace StayRows {
int addStay(Database& db, const StaySpec& s); // the new Seq
int addCharge(Database& db, int eSeq, int gSeq, int cost, DateTime at, int cashType = 1, bool hidden = false);
int addEvent(Database& db, int eSeq, int rIndex, int action, DateTime at, int comm = 2, bool hidden = false);
int count(Database& db, const QString& sql);
}
