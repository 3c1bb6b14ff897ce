/*
 * Holds one process-wide sender and calls it only when one is set.
 */
#include "core/rooms/RoomChangeNotice.h"

namespace RoomChangeNotice {
namespace {
Sender& current() {
    static Sender s;
    return s;
}
}

void install(Sender sender) { current() = std::move(sender); }

void send(int rIndex) {
    if (current()) current()(rIndex);
}
}
