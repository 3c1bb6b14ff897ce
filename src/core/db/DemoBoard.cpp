#include "core/db/DemoBoard.h"
#include "core/db/Database.h"
#include "core/base/SqlLiterals.h"

void writeDemoBoard(Database& db, int rooms) {
    const int Rooms = rooms;
    // Wider boards get longer rows, so that a hundred rooms still fit a screen's width.
    const int PerRow = Rooms <= 20 ? 5 : 10;
    // The tiles start right of the column where the factory settings put the
    // floating option and time windows and the status list (x 1 to 161), so
    // that nothing covers a room on a first start.
    constexpr int TileWidth = 120, TileHeight = 160, Gap = 8, FirstLeft = 176;
    QStringList statements{QStringLiteral("Update RGlobal Set RCount=") + QString::number(Rooms) +
                           QStringLiteral(", RName=") + sqlText(QStringLiteral("innboard 모텔"))};
    const QString now = sqlDateTime(Clock::now());
    for (int i = 1; i <= Rooms; ++i) {
        const int left = FirstLeft + ((i - 1) % PerRow) * (TileWidth + Gap);
        const int top = 10 + ((i - 1) / PerRow) * (TileHeight + Gap);
        const QString n = QString::number(i);
        statements << QStringLiteral("Insert Into RConfig(Num, RIndex, Signal, RLeft, Top, RType, Net) Values('") +
                          QString::number(100 + i) + QStringLiteral("', ") + n + u',' + QString::number(128 + i) + u',' +
                          QString::number(left) + u',' + QString::number(top) + QStringLiteral(", 1, 0)")
                   << QStringLiteral("Insert Into RStatus(RIndex, Status, Intype, DoorClose, STime, Comm ) Values( ") + n +
                          QStringLiteral(", 1, 1, 1, ") + now + QStringLiteral(", 2)")
                   << QStringLiteral("Insert Into RMoney(RIndex, Rest, Sleep) Values( ") + n + QStringLiteral(", 20000, 40000 )");
    }
    db.writeAll(statements);
}
