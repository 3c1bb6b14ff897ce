// The morning-call dialog and a room's signal history, from the room's menu,
// on a real database and a real tile, offscreen.
#include "ui/board/MorningCallDialog.h"
#include "ui/board/RoomSignalsDialog.h"
#include "ui/board/TileLabel.h"
#include "ui/board/RoomTile.h"
#include "core/board/RoomDisplay.h"
#include "support/NamedChild.h"
#include "support/RoomFixture.h"
#include "support/StayRows.h"
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <gtest/gtest.h>

using namespace RoomDisplay;

namespace {
// Every time in these tests lies in July 2024, so only day, hour and minute are given: at(11, 7,
// 30) is 07:30 on the 11th.
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }

// One room with its tile, at 14:37 on July 10th.
struct TileBoard {
    TileBoard() : f(1, at(10, 14, 37)) {
        f.list->loadDoorImages(160);
        tile = std::make_unique<RoomTile>(f.room(1), *f.list, &work);
        tile->layOut(160);
        work.resize(400, 400);
        work.show();
    }
    // Reads the column itself rather than the room's actionTime, so that the tests can check
    // database and memory separately. With no call stored the result is an unset DateTime.
    DateTime stored() { return f.list->db().read(QStringLiteral("Select ATime From RStatus Where RIndex = 1")).value(0, 0).toDateTime(); }
    LabelLook inTimeLook() const { return tile->inTimeLabel->look(); }
    // The order of these members matters. The tile is built from the room, the list and the
    // widget, and as the last member it is destroyed first, while all three still exist.
    RoomFixture f;
    QWidget work;
    std::unique_ptr<RoomTile> tile;
};
}

TEST(MorningCallDialog, SavesTomorrowsCallShowsItOnTheTileAndRemovesIt) {
    TileBoard b;
    // Kept from before the call is set, to show later that removing the call restores exactly this
    // look.
    const LabelLook plain = b.inTimeLook();
    {
        MorningCallDialog dlg(b.f.room(1));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("모닝콜"));
        EXPECT_EQ(dlg.roomNumberLabel->text(), QStringLiteral("101"));
        EXPECT_EQ(dlg.dayEdit->date(), QDate(2024, 7, 10));
        // The picker opens on the full hour: at 14:37 it shows 14:00.
        EXPECT_EQ(dlg.timePicker->time(), QTime(14, 0));
        EXPECT_EQ(dlg.timePicker->displayFormat(), QStringLiteral("H:mm"));
        EXPECT_FALSE(dlg.clearCallButton->isEnabled());
        EXPECT_TRUE(dlg.saveButton->isDefault());
        // Moved to the 11th because 07:30 on the 10th is already past and would bring up the
        // question about tomorrow.
        dlg.dayEdit->setDate(QDate(2024, 7, 11));
        dlg.timePicker->setTime(QTime(7, 30));
        dlg.saveEntry();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(b.f.messages.infos, QStringList{QStringLiteral("모닝콜 정보가 저장되었습니다.")});
    EXPECT_EQ(b.stored(), at(11, 7, 30));
    EXPECT_EQ(b.inTimeLook(), (LabelLook{Colour::Black, Colour::lime}));
    {
        // A second dialog has to find the saved call by itself; only with a call present can the
        // clear button be used.
        MorningCallDialog dlg(b.f.room(1));
        EXPECT_EQ(dlg.dayEdit->date(), QDate(2024, 7, 11));
        EXPECT_EQ(dlg.timePicker->time(), QTime(7, 30));
        ASSERT_TRUE(dlg.clearCallButton->isEnabled());
        dlg.clearCallButton->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(b.f.messages.infos.last(), QStringLiteral("모닝콜를 해제 하였습니다."));
    // Clearing must empty both the column and the room's copy; otherwise tile and database would
    // disagree.
    EXPECT_FALSE(b.stored().isSet());
    EXPECT_FALSE(b.f.room(1).actionTime.isSet());
    EXPECT_EQ(b.inTimeLook(), plain);
}

TEST(MorningCallDialog, ARefusedWriteIsToldAndChangesNothingAndCloseChangesNothing) {
    TileBoard b;
    {
        MorningCallDialog dlg(b.f.room(1));
        dlg.closeButton->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(b.stored().isSet());
    b.f.list->db().write(QStringLiteral("CREATE EXCEPTION NoCall 'no morning call'"));
    // Refuses every update of RStatus from here on, so the save fails in the database and not in
    // the dialog's own checks.
    b.f.list->db().write(QStringLiteral("CREATE TRIGGER RStatus_NoCall FOR RStatus BEFORE UPDATE AS BEGIN EXCEPTION NoCall; END"));
    MorningCallDialog dlg(b.f.room(1));
    // The picker still shows 14:00, which is past at 14:37, so the question about tomorrow comes
    // before the refused write.
    dlg.saveEntry();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(b.f.messages.infos.size(), 1);
    // One message is expected, but not the one that reports success.
    EXPECT_FALSE(b.f.messages.infos[0].contains(QStringLiteral("저장되었습니다")));
    EXPECT_FALSE(b.f.room(1).actionTime.isSet());
    EXPECT_FALSE(b.stored().isSet());
    EXPECT_NE(b.inTimeLook(), (LabelLook{Colour::Black, Colour::lime}));
}

TEST(MorningCallDialog, APastTimeAsksWhetherTomorrowIsMeant) {
    // The day is left at the 10th, so each time first means today. The last two rows mark the
    // border at 14:37: that minute itself brings the question, 14:38 is stored for today without
    // one.
    const struct {
        QTime time;
        bool answer;
        bool asked;
        DateTime stored; // unset: nothing stored, the dialog stays open
    } cases[] = {
        {QTime(7, 30), true, true, at(11, 7, 30)},
        {QTime(7, 30), false, true, DateTime()},
        {QTime(14, 37), true, true, at(11, 14, 37)}, // this very minute has begun: past
        {QTime(14, 38), true, false, at(10, 14, 38)},
    };
    for (const auto& c : cases) {
        // Built anew for each row, since a call stored by one row would change what the next
        // dialog opens with.
        TileBoard b; // 14:37 on July 10th
        b.f.messages.answer = c.answer;
        MorningCallDialog dlg(b.f.room(1));
        dlg.timePicker->setTime(c.time);
        dlg.saveEntry();
        EXPECT_EQ(b.f.messages.confirms.size(), c.asked ? 1 : 0) << qPrintable(c.time.toString());
        if (c.asked)
            EXPECT_EQ(b.f.messages.confirms.value(0),
                      QStringLiteral("모닝콜 시간 2024-07-10 %1은(는) 이미 지났습니다.\n내일(2024-07-11) %1에 모닝콜을 하시겠습니까?")
                          .arg(c.time.toString(QStringLiteral("HH:mm"))));
        EXPECT_EQ(b.stored(), c.stored) << qPrintable(c.time.toString());
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.stored.isSet());
        // After a yes the day field itself has moved to the 11th; the 14:38 row keeps the 10th.
        if (c.stored.isSet()) EXPECT_EQ(dlg.dayEdit->date(), c.stored.date());
    }
}

TEST(RoomSignalDialog, ListsThisRoomsDayAndReadsAgainOnlyForAnotherDate) {
    RoomFixture f(2, at(8, 14));
    Database& db = f.list->db();
    // Only the first two events belong to room 1 on the 8th. The third is another room's and the
    // fourth is from the 9th, so the list starts with two rows.
    StayRows::addEvent(db, 0, 1, 16, at(8, 11), 2);
    StayRows::addEvent(db, 0, 1, 31, at(8, 11, 30), 1);
    StayRows::addEvent(db, 0, 2, 1, at(8, 12), 2);
    StayRows::addEvent(db, 0, 1, 24, at(9, 11), 2);
    RoomSignalsDialog dlg(nullptr, *f.list, f.room(1));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("\\"));
    QStringList heads;
    for (int c = 0; c < named<QTableWidget>(dlg, "signalTable")->columnCount(); ++c) heads << named<QTableWidget>(dlg, "signalTable")->horizontalHeaderItem(c)->text();
    EXPECT_EQ(heads, (QStringList{"순번", "객실번호", "신호내역", "발생시간", "경과시간(초)", "자동/수동"}));
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->columnWidth(3), 170);
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->verticalHeader()->defaultSectionSize(), 20);
    ASSERT_EQ(named<QTableWidget>(dlg, "signalTable")->rowCount(), 2);
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->item(0, 2)->text(), QStringLiteral("청소완료"));
    // The newest event comes first: row 0 is the one from 11:30, and with the clock at 14:00 that
    // makes 02:30:00.
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->item(0, 4)->text(), QStringLiteral("02:30:00"));
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->item(0, 5)->text(), QStringLiteral("수동"));
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->item(1, 2)->foreground().color(), QColor(0, 0x80, 0));
    // Counts the reads of the table; the first one has already happened during construction.
    EXPECT_EQ(dlg.fills(), 1);

    named<QDateEdit>(dlg, "dayPicker")->setDate(named<QDateEdit>(dlg, "dayPicker")->date()); // the same date: nothing read
    EXPECT_EQ(dlg.fills(), 1);
    // Another date reads again and replaces the rows, leaving just the one event of the 9th.
    named<QDateEdit>(dlg, "dayPicker")->setDate(QDate(2024, 7, 9));
    EXPECT_EQ(dlg.fills(), 2);
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->rowCount(), 1);
    EXPECT_EQ(named<QTableWidget>(dlg, "signalTable")->item(0, 2)->text(), QStringLiteral("문열림"));
}
