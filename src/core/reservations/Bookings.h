#pragma once
// Bookings of rooms (KReserve rows): reading the booking that covers a day,
// writing a new one and changing the money and memo of a stored one.
//
// A new booking is written in one transaction that first locks the room's
// configuration row, so that two desks booking the same room wait for each
// other and the second one sees the first one's nights; the customer typed
// on the spot is inserted in the same transaction, so that neither row is
// written without the other.
#include "core/base/DateTime.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

class Database;
class RoomList;

namespace Reservations {
constexpr int MaxNights = 365;
constexpr int MaxAmount = 1000000; // room charge and deposit, whole won
constexpr int AmountStep = 1000;
constexpr int MemoBytes = 200;     // KReserve.Etc, CP949 bytes

struct Booking {
    int seq = 0;
    int rIndex = 0;
    int member = 0;
    QString tel;      // the customer's phone, as the register holds it
    QDate first, last; // first and last night
    QTime arrival;
    int cost = 0, conCost = 0;
    QString memo;
    int nights() const { return int(first.daysTo(last)) + 1; }
};

// The booking of the room that covers the day; none when the day is free.
std::optional<Booking> covering(Database& db, int rIndex, const QDate& day);

// Nights still ahead from `day` to the booking's last night, `day` included.
int nightsFrom(const Booking& b, const QDate& day);
// The room charge of a stay: the overnight rate for each night, within the
// dialog's range.
int stayCost(int overnightRate, int nights);

struct NewBooking {
    int rIndex = 0;
    QDate first;
    int nights = 1;
    QTime arrival;
    int member = 0;    // a customer of the register; 0 for a name typed on the spot
    QString typedName; // the typed name (a new customer), and its phone
    QString tel;
    int cost = 0, conCost = 0;
    QString memo;
};

enum class Outcome { Saved, NoCustomer, Overlap, DuplicateName, Failed };
struct BookResult {
    Outcome outcome = Outcome::Failed;
    int seq = 0;              // the new booking's number
    int member = 0;           // its customer
    bool newCustomer = false; // the customer was registered with it
    QString error;            // what the database said, on Failed
    // The operator's message for every outcome but Saved.
    QString message() const;
};

// Checks and writes a new booking (see above). Never throws.
BookResult book(Database& db, const NewBooking& b);
// The same, and the lookup lists of customers are read again when one was
// registered with the booking.
BookResult book(RoomList& list, const NewBooking& b);

// Stores customer, charge, deposit and memo of booking `seq`. False when no
// such booking is stored any more; DbError when the database refused.
bool update(Database& db, int seq, int member, int cost, int conCost, const QString& memo);

extern const char* const NoCustomerMessage;
extern const char* const OverlapMessage;
extern const char* const duplicateNameMessage;
}
