// innboard-reservation-screenshots [OUTDIR]: draws the reservation calendar
// of July 2024 on a board of twenty rooms with a few bookings, and the
// booking dialog opened on one of them, offscreen, on a scratch database
// (OUTDIR: docs/ of the sources). Pictures for people to look at; the tests
// check the screens themselves.
#include "screenshots/Shots.h"
#include "ui/reservations/ReservationCalendarWindow.h"
#include "ui/reservations/ReservationDialog.h"
#include "core/base/DateTime.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/people/Customers.h"
#include "core/reservations/Bookings.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QTemporaryDir dir;
    Shots::prepareEnvironment(dir);
    QApplication app(argc, argv);
    const QString out = Shots::outputFolder(argc, argv);
    const QString file = Shots::prepareProgramFolder(dir, Shots::NoAssets);
    {
        Database db(file, LocalSettings::databaseUser(), LocalSettings::databasePassword());
        writeDemoBoard(db, 20);
        db.close();
    }
    Clock::set(DateTime::fromDate(2024, 7, 10, 15, 0));
    RoomList list(QString(), Shots::ProgramFolder);
    // The rooms and the customers are all the two screens need.
    list.settingsStore().load();
    list.loadRooms(true);
    list.lookups().customers = Customers::pickList(list.db());

    const struct { int rIndex, day, nights; const char* name; const char* tel; } bookings[] = {
        {2, 28, 5, "김영희", "010-2345-6789"}, {3, 10, 1, "이철수", "010-3456-7890"}, {5, 12, 3, "박민수", ""},
        {7, 5, 2, "최지영", "010-5678-9012"},  {8, 19, 2, "정수진", ""},               {11, 26, 7, "강동원", ""},
        {14, 10, 2, "한지민", "010-7890-1234"}, {17, 1, 1, "오세훈", ""},              {20, 30, 2, "윤아름", ""},
    };
    for (const auto& b : bookings) {
        Reservations::NewBooking nb;
        nb.rIndex = b.rIndex;
        nb.first = b.day >= 28 && b.rIndex == 2 ? QDate(2024, 6, 28) : QDate(2024, 7, b.day);
        nb.nights = b.nights;
        nb.arrival = QTime(19, 0);
        nb.typedName = QString::fromUtf8(b.name);
        nb.tel = QString::fromUtf8(b.tel);
        nb.cost = Reservations::stayCost(40000, b.nights);
        const auto r = Reservations::book(list, nb);
        if (r.outcome != Reservations::Outcome::Saved) fprintf(stderr, "%s\n", qPrintable(r.message()));
    }

    QDir().mkpath(out);
    {
        ReservationCalendarWindow calendar(nullptr, list);
        calendar.show();
        calendar.calendarTable->setCurrentCell(6, 13);
        QApplication::processEvents();
        calendar.grab().save(out + QStringLiteral("/reservations.png"));
    }
    {
        ReservationDialog dialog(nullptr, *list.roomByIndex(5), DateTime::fromDate(2024, 7, 13), ReservationDialog::Existing);
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(out + QStringLiteral("/reservation-dialog.png"));
    }
    Clock::reset();
    printf("saved reservations.png and reservation-dialog.png in %s\n", qPrintable(out));
    return 0;
}
