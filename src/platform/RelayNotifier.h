#pragma once
// Tells the companion relay program at the business that a room's status row
// changed. The relay listens on a local socket (named like its window class,
// "TFormTidings"); when nothing listens nothing is sent, and a relay that does
// not answer can hold the desk for at most 200 ms.
#include <QString>

namespace RelayNotifier {
void notifyRoomChanged(int rIndex);
void setServerName(const QString& name); // tests use a name of their own
QString serverName();
}
