// A room caption saved in "객실문자 설정" is drawn on the board at once: the
// tile shows a new caption, takes a changed one and hides an emptied one.
#include "app/DeskApplication.h"
#include "core/rooms/Room.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/Session.h"
#include "support/NamedChild.h"
#include "support/RoomFixture.h"
#include "ui/board/TileLabel.h"
#include "ui/board/RoomTile.h"
#include "ui/config/RoomTextsDialog.h"
#include "ui/shell/MainWindow.h"
#include <QDir>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(RoomCaptionOnBoard, ASavedCaptionIsDrawnAtOnce) {
    RoomFixture rooms(3);
    LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
    LocalSettings::setValue(QStringLiteral("serial/COM1"), QStringLiteral("/nonexistent/ttyS0"));
    rooms.list->db().write(QStringLiteral("Update RGlobal Set RHeight = 120"));
    rooms.list.reset();
    QDir(rooms.fresh.dir()).mkpath(QStringLiteral("wave"));
    {
        DeskApplication desk(Session{true, rooms.fresh.dir()});
        MainWindow& window = desk.mainWindow();
        ASSERT_TRUE(desk.startLocal());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto tileOf = [&](int rIndex) -> RoomTile* {
            for (RoomTile* t : named<QWidget>(window, "workArea")->findChildren<RoomTile*>())
                if (t->room().roomIndex == rIndex) return t;
            return nullptr;
        };
        RoomTile* second = tileOf(2);
        ASSERT_NE(second, nullptr);
        ASSERT_FALSE(second->captionLabel->isVisible());

        const struct { const char* typed; bool shown; } steps[] = {{"월풀", true}, {"스파 월풀", true}, {"", false}};
        for (const auto& step : steps) {
            RoomCaptionsDialog f(&window, *window.roomList());
            f.textTable->item(2, 1)->setText(QString::fromUtf8(step.typed));
            f.saveTexts();
            // Still inside the screen: the board behind it shows the caption already.
            EXPECT_EQ(second->captionLabel->isVisible(), step.shown) << step.typed;
            if (step.shown) EXPECT_EQ(second->captionLabel->text(), QString::fromUtf8(step.typed));
            EXPECT_FALSE(tileOf(1)->captionLabel->isVisible()) << "the other tiles stay as they were";
        }
    }
}
