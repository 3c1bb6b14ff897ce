#pragma once
// Tells the companion relay program at the business that a room's status row
// changed. The relay listens on a local socket (the program sets its path
// from [relay] socket; "TFormTidings", named like the old window class, until
// then); when nothing listens nothing is sent, and a relay that does not
// answer can hold the desk for at most 200 ms.
#include <QString>

namespace RelayNotifier {
void notifyRoomChanged(int rIndex);
void setServerName(const QString& name); // a path, or a name in the temporary folder
QString serverName();
}
