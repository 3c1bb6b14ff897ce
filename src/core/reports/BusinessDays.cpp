#include "core/reports/BusinessDays.h"
#include "core/rooms/RoomList.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsRecord.h"

BusinessDays::BusinessDays(const TRoomList& list) : BusinessDays(*list.Global, list.session()) {}

DailyStayQuery BusinessDays::dayOf(const QDate& picked, bool byRoom) const {
    return DailyStayQueryFor(settings_->CloseTime, TDateTime::fromQDate(picked), session_->operatorNumber, byRoom);
}

TDateTime BusinessDays::closeTime() const { return settings_->CloseTime; }

bool BusinessDays::seesHiddenStays() const { return SeesHiddenStays(session_->operatorNumber); }

std::optional<StayRemoval> BusinessDays::stayRemoval() const { return StayRemovalFor(session_->operatorNumber); }
