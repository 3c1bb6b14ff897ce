#pragma once
// The bookings of one room as its state machine needs them (KReserve rows):
// whether a day is booked, the booking that covers it, and its removal when
// the guest arrives or the booking is cancelled. The reservation screens keep
// their own queries in core/reservations, which builds on this folder.
#include "core/base/DateTime.h"
#include <utility>

class RoomList;

namespace ReservedNights {
int countOn(RoomList& list, int rIndex, DateTime day);
// First and last night of the booking that covers the day; both unset when the day is free.
std::pair<DateTime, DateTime> covering(RoomList& list, int rIndex, DateTime day);
// Inside a room event the delete is part of it; elsewhere a failure is rolled back and logged.
void removeOn(RoomList& list, int rIndex, DateTime day);
}
