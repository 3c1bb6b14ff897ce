#pragma once
// The business day as the report windows pick it: the closing time of the
// settings and the operator logged in turn a picked date into the range the
// day's reports read (hidden stays only for the operators who see them).
// Both are read when asked, so that a closing time changed in the options or
// a login meanwhile counts at the next fill.
#include "core/reports/DailyStays.h"
#include <QDate>
#include <optional>

class SettingsRecord;
class RoomList;
struct Session;

class BusinessDays {
public:
    BusinessDays(const SettingsRecord& settings, const Session& session) : settings_(&settings), session_(&session) {}
    explicit BusinessDays(const RoomList& list);

    // The business day shown for `picked`: today's date means the day in
    // progress (it depends on the time of day now).
    DailyStayQuery dayOf(const QDate& picked, bool byRoom = false) const;
    DateTime closeTime() const;
    bool seesHiddenStays() const;
    std::optional<StayRemoval> stayRemoval() const; // what the operator may do to marked stays

private:
    const SettingsRecord* settings_;
    const Session* session_;
};
