#pragma once
// The money side of the settlement and extra-charge dialogs, without widgets:
// default prices, the stay as the settlement dialog shows it, sale goods and
// the charges of a stay.
#include "core/base/DateTime.h"
#include "core/rooms/RoomCodes.h"
#include <QString>
#include <QVector>

class Room;
class RoomList;

constexpr int MaxDialogAmount = 1000000; // the amount fields' upper limit

// Multiplies in 64 bits and clamps into 0..MaxDialogAmount.
int clampedAmount(int64_t price, int64_t quantity);
// Price the settlement dialog proposes for an in-type (and nights of a long stay).
int settlementPrice(const Room& room, StayType inType, int nights);

struct StayForSettlement {
    bool found = false;
    StayType inType = StayType::DayUse;
    PaymentType cashType = PaymentType::Prepaid;
    int inMoney = 0, member = 0, rIndex = 0;
    DateTime inTime;
    QString memo;
};
StayForSettlement loadStayForSettlement(RoomList& list, int eSeq);
// Nights of an open long stay: whole days from its check-in to the planned end.
int longStayNights(DateTime inTime, DateTime plannedEnd);

struct SaleGoods {
    int seq = 0;
    QString name;
    int price = 0;
};
QVector<SaleGoods> loadSaleGoods(RoomList& list);

struct ChargeRow {
    QString goodsName; // empty when the goods row no longer exists
    DateTime at;
    int qty = 0, cost = 0, seq = 0;
    PaymentType cashType = PaymentType::Prepaid;
};
QVector<ChargeRow> loadCharges(RoomList& list, int eSeq, int64_t& sum);

// One opening of the extra-charge dialog: each booking or removal is one room
// event with the stay's sum (ADDMoney) and the room's money, so the money
// follows every stored charge; closing stores the sums once more.
class ExtraChargeSession {
public:
    ExtraChargeSession(Room& room, int eSeq);
    // False (and nothing changed, the operator's status line told) when the
    // database refused the row or the money.
    bool add(const SaleGoods& goods, int quantity, int amount, PaymentType cashType);
    bool remove(const ChargeRow& charge);
    void finish(); // writes ADDMoney and the room's money when anything changed
    int changes() const { return changes_; }

private:
    bool store(const QString& chargeSql, PaymentType cashType, int64_t change);
    Room& room_;
    int eSeq_;
    int changes_ = 0;
};

// Sizes of the stay's text columns, in CP949 bytes.
constexpr int StayMemoBytes = 200;
constexpr int StayCarNumBytes = 20;
