#pragma once
// The stay detail view ("입실정보") without a screen: one stay with its
// charges and its room events, in time order, and the time from each event
// to the next. Hidden rows show like any other.
#include "core/rooms/RoomCodes.h"
#include "core/settings/Lookups.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Database;

struct StayDetail {
    int seq = 0;
    QString roomNum;
    StayType inType = StayType::None; // an open type picks a choice; a closing code picks none
    PaymentType cashType = PaymentType::None;
    QString inMoney;   // "###,##0"
    QString member;    // customer name, empty when none
    QString person;    // "남2 여1"
    QString carNum, memo;
    QStringList times; // in, out, clean, finish as "mm-dd hh:mm"
    QVector<QStringList> charges; // number, goods, time, amount, payment
    QVector<QStringList> events; // number, action, time, elapsed, origin
};

namespace StayDetailSql {
QString stay(int seq);
QString charges(int seq);
QString events(int seq);
}

// None when the stay no longer exists (purged, or deleted at another desk).
// customers: the lookup the customer's name is taken from.
std::optional<StayDetail> loadStayDetail(Database& db, const QStringList& roomNumbers, const QList<CustomerRecord>& customers,
                                         int seq);
QString stayGoneText(); // "입실정보가 시간경과로 인해 삭제 되었습니다"

QStringList stayChargeHeads();
QVector<int> stayChargeWidths();
QStringList staySignalHeads();
QVector<int> staySignalWidths();
QStringList stayTimeHeads();

// Text colour of an event row by its action name (0xRRGGBB); none keeps the
// grid's colour.
std::optional<quint32> signalTextColour(const QString& actionName);
