#pragma once
// Every written status row is announced to whoever follows the front desk (the
// companion relay program at the business). The program installs the real
// sender; without one nothing is sent, which is what tests and tools want.
#include <functional>

namespace RoomChangeNotice {
using Sender = std::function<void(int rIndex)>;
void install(Sender sender); // an empty sender sends nothing
void send(int rIndex);
}
