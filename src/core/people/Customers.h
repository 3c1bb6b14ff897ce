#pragma once
// The register of regular guests (Member rows). Names are stored as SqlText
// writes them (single quotes dropped), and the duplicate test compares that
// stored form. Every write runs in its own transaction; a refused write
// throws DbError and changes nothing.
#include "core/settings/Lookups.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Database;
class Transaction;
class RoomList;

struct Customer {
    int seq = 0; // 0: not stored yet
    QString name, tel, carNum, etc;
};

namespace Customers {
// Rows 1 to 8 are the database's placeholders ("예비1" …): never listed,
// chosen, read, changed or deleted, and no name of theirs is taken.
constexpr int LastReservedSeq = 8;
// Column sizes in CP949 bytes.
constexpr int NameBytes = 40, telBytes = 30, carNumBytes = 20, EtcBytes = 200;

// The initial-consonant groups of the register screen: tags 1 to 14 are
// ㄱ … ㅎ, 15 is "기타" (names that sort below "가" in CP949 bytes: Latin
// letters, digits, signs). Hanja sort above every Hangul syllable and so
// fall under ㅎ.
constexpr int GroupCount = 15;
QString groupButtonText(int tag);
QString groupCondition(int tag);

// Grid rows of a group in name order: number, name, phone, car number,
// latest check-in, points, registration time, memo.
QVector<QStringList> groupRows(Database& db, int tag);

std::optional<Customer> read(Database& db, int seq);

// Another customer than `exceptSeq` has this name (compared as stored).
bool nameTaken(Transaction& tx, const QString& name, int exceptSeq = 0);
// Inserts inside the caller's transaction and gives the new number from
// the database (never Max(Seq): another desk may insert at the same moment).
int insert(Transaction& tx, const Customer& c);

enum class SaveResult { Saved, DuplicateName };
// Insert (seq 0) or update, with the duplicate test in the same
// transaction; on Saved `savedSeq` holds the customer's number and the
// lookup lists are reloaded. Throws DbError when the database refused.
SaveResult save(RoomList& list, const Customer& c, int* savedSeq = nullptr);
// Throws DbError when the database refused; reloads the lookup lists.
void remove(RoomList& list, int seq);

// The customers the pickers offer, in name order (no placeholder). Throws
// DbError when the database refused.
QList<CustomerRecord> pickList(Database& db);
// The room list's lookup of customers is read again; a failure leaves it as it was.
void reloadLookups(RoomList& list);

extern const char* const duplicateNameMessage;
}
