// innboard-stats-screenshots [OUTDIR]: the two dialogs of a room's menu (the
// morning call and the room's signal history) and the three statistics
// windows (signal history, room-by-room day sheet, monthly sheet), offscreen,
// on a scratch sample board with a few days of history (OUTDIR: docs/ of
// the sources).
#include "screenshots/Shots.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/reports/DemoHistory.h"
#include "core/rooms/MorningCall.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "ui/board/MorningCallDialog.h"
#include "ui/board/RoomSignalsDialog.h"
#include "ui/reports/RoomDaySheetWindow.h"
#include "ui/reports/MonthlyStaysWindow.h"
#include "ui/reports/SignalHistoryWindow.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QTemporaryDir dir;
    Shots::prepareEnvironment(dir);
    QApplication app(argc, argv);
    const QString out = Shots::outputFolder(argc, argv);
    Shots::prepareProgramFolder(dir, Shots::Images);
    Clock::set(Shots::fixedAfternoon());
    {
        RoomList list(QString(), Shots::ProgramFolder);
        Shots::loadDemo(list, 30, 10);
        list.session().operatorLevel = OperatorLevel::None;
        Room& room = *list.roomAt(4);
        storeMorningCall(room, DateTime::fromDate(2024, 7, 10, 7, 30));
        {
            MorningCallDialog dlg(room);
            Shots::save(dlg, out + QStringLiteral("/morning-call.png"));
        }
        {
            RoomSignalsDialog dlg(nullptr, list, room);
            Shots::save(dlg, out + QStringLiteral("/room-signals.png"));
        }
        {
            SignalHistoryWindow form(nullptr, list);
            form.resize(form.width(), 720);
            Shots::save(form, out + QStringLiteral("/signal-history.png"));
        }
        {
            RoomDaySheetWindow form(nullptr, list);
            Shots::save(form, out + QStringLiteral("/day-rooms.png"));
        }
        {
            MonthlyStaysWindow form(nullptr, list);
            Shots::save(form, out + QStringLiteral("/month-stays.png"));
        }
    }
    return 0;
}
