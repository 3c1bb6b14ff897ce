// The installer's "신호" window as the installer meets it: opened from the
// installer's screen on the running board, it takes input beside that modal
// screen, shows each frame of the line, stands clear of the tiles, closes by
// its button and by Esc, and closes with the installer's screen.
#include "app/DeskApplication.h"
#include "core/admin/ReservedCommands.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/Session.h"
#include "core/signal/SignalLink.h"
#include "support/Pty.h"
#include "support/NamedChild.h"
#include "support/RoomFixture.h"
#include "ui/config/BoardLayoutDialog.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/SignalTraceWindow.h"
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Logs in as the installer at once, without a dialog, so the menu item that needs this level can
// run unattended.
struct InstallerLogin : LoginPrompt {
    bool showLogin(Session& session, int) override {
        session.operatorLevel = OperatorLevel::Installer;
        return true;
    }
};

QStringList linesOf(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Waits up to 2 seconds (200 times 10 ms) while events go on being handled. It does not fail when
// the time runs out; the later comparison of the lines shows that.
void waitForLines(const QListWidget* list, int n) {
    for (int i = 0; i < 200 && list->count() < n; ++i) QTest::qWait(10);
}
}

// Most of the test runs in a timer callback, inside the event loop of the modal installer's
// screen. The results are kept in locals and checked once that screen has closed.
TEST(InstallerSignalWindow, ShowsEachFrameClearOfTheTilesAndClosesByButtonEscAndWithTheScreen) {
    // A pseudo terminal plays the serial line. Its path has to be in the settings before the desk
    // starts and opens the port.
    Pty line;
    ASSERT_TRUE(line.ok());
    RoomFixture rooms(3);
    LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
    LocalSettings::setValue(QStringLiteral("serial/COM1"), line.slavePath());
    rooms.list.reset(); // the window opens the database itself
    QDir(rooms.fresh.dir()).mkpath(QStringLiteral("wave"));
    {
        // The inner scope takes the desk down before the room fixture and the line it works on.
        DeskApplication desk(Session{true, rooms.fresh.dir()});
        MainWindow& window = desk.mainWindow();
        ASSERT_TRUE(desk.startLocal());
        window.useLoginPrompt(std::make_unique<InstallerLogin>());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        // A QPointer turns null when its window is deleted, which is how the test sees that the
        // window has really gone.
        QPointer<SignalTraceWindow> shown;
        QStringList firstLines, afterEsc;
        // These start at the failing values, so a callback that stops early cannot pass the checks
        // at the end.
        bool coversATile = true, closedByButton = false, takesInput = false;
        // Set up before the menu item is triggered, since trigger() blocks while the modal screen
        // is open.
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<BoardLayoutDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(screen, nullptr);
            QTest::mouseClick(screen->signalButton, Qt::LeftButton);
            shown = signalTraceWindow;
            ASSERT_FALSE(shown.isNull());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
            // Cleared once the window is on screen; from here on a single overlapping tile sets it
            // again.
            coversATile = false;
            const QRect place = shown->geometry(); // no frame without a window manager
            for (const QRect& tile : screen->tileRects()) coversATile |= tile.intersects(place);
            EXPECT_TRUE(screen->workArea().contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height() << " in " << screen->workArea().x() << "," << screen->workArea().y() << " " << screen->workArea().width() << "x" << screen->workArea().height();

            line.write(bytes({0x81, 0x01}));
            // The first frame must have its line before the next is written, so the two writes
            // cannot arrive as one.
            waitForLines(shown->signalList, 1);
            line.write(bytes({0x81, 0x03, 0x85, 0x01}));
            waitForLines(shown->signalList, 2);
            firstLines = linesOf(shown->signalList);

            // Clicked through the window system, which holds back input from
            // windows that a modal screen blocks: the window takes it.
            QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {},
                              shown->closeButton->mapTo(shown, shown->closeButton->rect().center()));
            // An object given to deleteLater() goes when its event is handled. Sending these
            // events now makes the pointer check below valid inside the nested loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Both must hold: the window is deleted and the global pointer no longer refers to it.
            closedByButton = shown.isNull() && signalTraceWindow == nullptr;
            takesInput = closedByButton;

            QTest::mouseClick(screen->signalButton, Qt::LeftButton);
            shown = signalTraceWindow;
            ASSERT_FALSE(shown.isNull());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
            QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            afterEsc << (shown.isNull() ? QStringLiteral("closed") : QStringLiteral("open"));

            // Open again, then leave the installer's screen: the window goes with it.
            QTest::mouseClick(screen->signalButton, Qt::LeftButton);
            shown = signalTraceWindow;
            // Ends the modal screen while the signal window is still open, which lets trigger()
            // below return.
            screen->closeProgramButton->click();
        });
        QAction* config = nullptr;
        for (QAction* a : named<QMenu>(window, "settingsMenu")->actions())
            if (a->text() == QStringLiteral("개발회사 옵션")) config = a;
        ASSERT_NE(config, nullptr);
        // Blocks here: the callback above runs during this call.
        config->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(takesInput);
        EXPECT_FALSE(coversATile);
        // The bytes appear in decimal, two to a group: 0x81 0x01 gives "129,1:". The four bytes of
        // the second write make one line, not two.
        EXPECT_EQ(firstLines, (QStringList{QStringLiteral("129,1:"), QStringLiteral("129,3:133,1:")}));
        EXPECT_TRUE(closedByButton);
        EXPECT_EQ(afterEsc, QStringList{QStringLiteral("closed")});
        EXPECT_TRUE(shown.isNull()) << "the window outlived the installer's screen";
        EXPECT_EQ(signalTraceWindow, nullptr);
    }
}

// Where the window stands: beside or below the tiles, never over one.
TEST(InstallerSignalWindow, FreePlaceAvoidsEveryTile) {
    // The area reaches down to 36 + 732 = 768 and right to 1366, so a window 200 wide at the right
    // edge starts at 1166.
    const QRect area(0, 36, 1366, 732);
    const QSize size(200, 400);
    // A row of tiles ending at 136 puts the window at 140, a gap of 4. Tiles ending at 536 put it
    // at 540, where 228 are left, so its height shrinks from 400 to 225. With no room at all it
    // keeps its full size and stands at the bottom, 768 - 400 = 368.
    const struct { const char* what; QVector<QRect> tiles; QRect expected; } cases[] = {
        {"no tiles: the top right", {}, QRect(1166, 36, 200, 400)},
        {"a row along the top: below it", {QRect(0, 36, 1366, 100)}, QRect(1166, 140, 200, 400)},
        {"tiles on the left half: the top right", {QRect(0, 36, 600, 700)}, QRect(1166, 36, 200, 400)},
        {"only a short gap: shorter", {QRect(0, 36, 1366, 500)}, QRect(1166, 540, 200, 225)},
        {"no room at all: the bottom right corner", {area}, QRect(1166, 368, 200, 400)},
    };
    for (const auto& c : cases) EXPECT_EQ(SignalTraceWindow::freePlace(size, area, c.tiles), c.expected) << c.what;
}
