#pragma once
// The one way a room operation started by the operator meets a failed record:
// the numbered record error or the database's own text is shown, the caller
// learns that the steps did not all run, and nothing escapes into the event loop.
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/rooms/RoomList.h"

template <typename Steps>
bool showingRecordErrors(Steps&& steps) {
    try {
        steps();
        return true;
    } catch (const RecordError& e) {
        showInfo(e.message);
    } catch (const DbError& e) {
        showInfo(e.text);
    }
    return false;
}
