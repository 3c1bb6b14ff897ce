#pragma once
// A sample configuration for a first start: 20 rooms (101-120, signals
// 129-148) in rows of five with the default rates, right of the tool windows, so that a newcomer sees a
// working board at once. An installer configures the real rooms later.
class Database;

// rooms: how many, numbered on from 101 with signals from 129.
void writeDemoBoard(Database& db, int rooms = 20);
