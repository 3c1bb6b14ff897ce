#pragma once
// Test messages and failed comparisons print a code as its stored number,
// as the database and the status list show it.
#include "core/rooms/RoomCodes.h"
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, RoomStatus c) { return os << "status " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, StayType c) { return os << "in-type " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, RoomAction c) { return os << "action " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, EventOrigin c) { return os << "origin " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, PaymentType c) { return os << "payment " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, SignalValue c) { return os << "value " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, DoorState c) { return os << "door " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, Announcement c) { return os << "announcement " << storedCode(c); }
inline std::ostream& operator<<(std::ostream& os, OperatorLevel c) { return os << "operator " << storedCode(c); }
