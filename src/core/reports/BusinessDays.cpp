/*
 * Applies the date range and operator rules of the daily stay report to one settings record and
 * one session. Only pointers to the two are kept, so both must outlive this object.
 */
#include "core/reports/BusinessDays.h"
#include "core/rooms/RoomList.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsRecord.h"

BusinessDays::BusinessDays(const RoomList& list) : BusinessDays(*list.settingsRecord, list.session()) {}

DailyStayQuery BusinessDays::dayOf(const QDate& picked, bool byRoom) const {
    return dailyStayQueryFor(settings_->closingTime, DateTime::fromQDate(picked), session_->operatorLevel, byRoom);
}

DateTime BusinessDays::closeTime() const { return settings_->closingTime; }

bool BusinessDays::seesHiddenStays() const { return operatorSeesHiddenStays(session_->operatorLevel); }

std::optional<StayRemoval> BusinessDays::stayRemoval() const { return stayRemovalFor(session_->operatorLevel); }
