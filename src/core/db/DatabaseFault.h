#pragma once
// Why the database refused, when the cause lies outside the statement: the
// connection to the server is gone, the disk is full, or the file cannot be
// written. These are states of the installation that pass when the cause is
// mended; the program waits them out instead of failing event by event.
#include <QString>
#include <QVector>

enum class DbFault { None, ConnectionLost, DiskFull, ReadOnly };

// From the engine's error codes and the operating system's error numbers
// that came with them (both in the order the engine gave them).
DbFault classifyDbFault(const QVector<long>& engineCodes, const QVector<int>& osErrors);

// The cause in the operator's words, e.g. "디스크 공간이 부족합니다".
QString dbFaultText(DbFault fault);
