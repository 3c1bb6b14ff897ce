/*
 * Runs the room list's own loading first, then a table of three lookup queries in a single loop
 * that reports progress and turns each failure into a LoadError.
 */
#include "core/startup/StartupLoading.h"
#include "core/admin/OperatorAccounts.h"
#include "core/people/Customers.h"
#include "core/people/Employees.h"
#include <functional>

void loadForStartup(RoomList& list, bool createRooms, const RoomList::Progress& progress) {
    // Outside the try below, so whatever loadAll throws reaches the caller unchanged.
    list.loadAll(createRooms, progress);
    Lookups& lookups = list.lookups();
    Database& db = list.db();
    struct Step {
        int percent;
        const char* progressText;
        const char* failure;
        std::function<void()> run;
    };
    const Step steps[] = {
        {50, "사용자 데이터 읽는 중...", "사용자 데이터 읽는데 실패하였습니다.", [&] { lookups.employees = Employees::names(db); }},
        {55, "사용자 데이터 읽는 중...", "사용자2 데이터 읽는데 실패하였습니다.", [&] { lookups.operators = readOperatorAccounts(db); }},
        {60, "고객 데이터 읽는 중...", "고객 데이터 읽는데 실패하였습니다.", [&] { lookups.customers = Customers::pickList(db); }},
    };
    for (const Step& step : steps) {
        // An empty progress function is allowed; calling it unchecked would throw
        // std::bad_function_call.
        if (progress) progress(step.percent, QString::fromUtf8(step.progressText));
        try {
            // The first step that throws ends the loop, so the later queries do not run.
            step.run();
        } catch (const DbError& e) {
            throw LoadError(QString::fromUtf8(step.failure), e.text);
        } catch (const std::exception& e) {
            throw LoadError(QString::fromUtf8(step.failure), QString::fromUtf8(e.what()));
        }
    }
}
