// The lock-down filter, on the offscreen platform.
#include "platform/LockDown.h"
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QTest>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {
// Records what reaches it.
class Target : public QWidget {
public:
    Target() { setFocusPolicy(Qt::StrongFocus); }
    QList<int> keys; // keys pressed, without modifiers
    int rightPresses = 0, leftPresses = 0, contextMenus = 0, closes = 0;

protected:
    // Tab gets here only because the widget has nothing else to move the focus to: QWidget tries
    // that first and calls this handler when it fails. A child that takes the focus would break
    // the plain Tab row.
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton) ++rightPresses;
        if (e->button() == Qt::LeftButton) ++leftPresses;
    }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
    // Accepting the event is what lets close() return true in the test of the locked state.
    void closeEvent(QCloseEvent* e) override {
        ++closes;
        e->accept();
    }
};

struct Combo {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Qt reports Shift+Tab as Key_Backtab, so Alt+Shift+Tab needs a row of its own. The first row,
// Alt+Tab, is also used by index in later tests, so it has to stay a blocked combination.
const Combo blocked[] = {
    {"Alt+Tab", Qt::Key_Tab, Qt::AltModifier},
    {"Alt+Shift+Tab", Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier},
    {"Alt+Esc", Qt::Key_Escape, Qt::AltModifier},
    {"Alt+F4", Qt::Key_F4, Qt::AltModifier},
    {"Ctrl+Esc", Qt::Key_Escape, Qt::ControlModifier},
    {"Windows key", Qt::Key_Meta, Qt::NoModifier},
    {"left Super", Qt::Key_Super_L, Qt::NoModifier},
    {"Windows+R", Qt::Key_R, Qt::MetaModifier},
    {"menu key", Qt::Key_Menu, Qt::NoModifier},
};
// Near misses of the blocked rows: the same key without its modifier or with another one. F4 and
// Ctrl+F4 must pass while Alt+F4 does not, so a filter that looks at the key alone fails here.
const Combo passing[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Esc", Qt::Key_Escape, Qt::NoModifier},
    {"F4", Qt::Key_F4, Qt::NoModifier},
    {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier},
    {"Alt+A", Qt::Key_A, Qt::AltModifier},
    {"digit", Qt::Key_7, Qt::NoModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"Ctrl+Alt+Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier},
};

// Tells whether the key press got through to the widget. The list is cleared first, so a key
// recorded for an earlier row cannot count for this one.
bool reaches(Target& t, const Combo& c) {
    // The modifier keys themselves arrive on their own; what counts is the key.
    t.keys.clear();
    QTest::keyClick(&t, c.key, c.modifiers);
    return t.keys.contains(c.key);
}

void sendSpontaneousClose(QWidget& w) {
    QCloseEvent e;
    // An event made by the program is not marked as spontaneous. The mark is what sets a close
    // request from the window system apart from the program's own close().
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(&w, &e); // as the window system delivers it: sendEvent would clear the mark
}
}

TEST(WinLock, SetLockSwitchesExactlyTheEightBlocksTogether) {
    Target owner;
    // Declared after the widget and so destroyed before it, which keeps the pointer it was given
    // valid for its whole life. The other tests keep the same order.
    LockDown lock(&owner, true);
    // Locking a second time after an unlock shows that the flags follow each call, not just the
    // first.
    for (bool on : {true, false, true}) {
        lock.setLock(on);
        for (bool p : {lock.noAltTab, lock.noAltEsc, lock.noAltF4, lock.noCtrlEsc, lock.noWinkeys, lock.noAppkey,
                       lock.noRButton, lock.noTaskbar})
            EXPECT_EQ(p, on);
        // These six stay off in both states, so setLock must not simply set every flag to its
        // argument.
        for (bool p : {lock.noCtrlAltDel, lock.noTaskLinks, lock.noTaskTray, lock.noStartbutton, lock.noDesktop,
                       lock.replaceStartmenu})
            EXPECT_FALSE(p);
    }
}

TEST(WinLock, LockedSwallowsTheBlockedKeysAndPassesTheOthers) {
    Target target;
    target.show();
    LockDown lock(&target, true);
    lock.setLock(true);
    for (const Combo& c : blocked) EXPECT_FALSE(reaches(target, c)) << c.name;
    for (const Combo& c : passing) EXPECT_TRUE(reaches(target, c)) << c.name;

    QTest::mouseClick(&target, Qt::RightButton);
    QTest::mouseClick(&target, Qt::LeftButton);
    EXPECT_EQ(target.rightPresses, 0);
    EXPECT_EQ(target.leftPresses, 1);
    // A context menu can be asked for by mouse or by keyboard. Both are sent directly, since
    // swallowing the right click and the menu key does not by itself stop such an event.
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&target, &byMouse);
    QCoreApplication::sendEvent(&target, &byKey);
    EXPECT_EQ(target.contextMenus, 0);

    // Alt+F4 through the window system is refused; the program's own close is not.
    sendSpontaneousClose(target);
    // A count of 0 means the request was stopped before closeEvent, which would have accepted it.
    EXPECT_EQ(target.closes, 0);
    EXPECT_TRUE(target.close());
    EXPECT_EQ(target.closes, 1);
}

TEST(WinLock, UnlockedOrSwitchedOffPassesEverything) {
    // Filtering needs both conditions. Each row meets one and misses the other, and the outcome
    // must be the same.
    const struct { const char* what; bool enabled, locked; } table[] = {
        {"lock off", true, false},
        {"lock-down switched off on this computer", false, true},
    };
    for (const auto& row : table) {
        // A new widget for each row starts its counters at 0, so the expected count is 1 in both
        // rows.
        Target target;
        target.show();
        LockDown lock(&target, row.enabled);
        lock.setLock(row.locked);
        EXPECT_FALSE(lock.keyboardGrabbed()) << row.what;
        for (const Combo& c : blocked) EXPECT_TRUE(reaches(target, c)) << row.what << ": " << c.name;
        for (const Combo& c : passing) EXPECT_TRUE(reaches(target, c)) << row.what << ": " << c.name;
        QTest::mouseClick(&target, Qt::RightButton);
        EXPECT_EQ(target.rightPresses, 1) << row.what;
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QCoreApplication::sendEvent(&target, &byMouse);
        EXPECT_EQ(target.contextMenus, 1) << row.what;
        sendSpontaneousClose(target);
        EXPECT_EQ(target.closes, 1) << row.what;
    }
}

TEST(WinLock, UnlockingAgainRestoresTheKeys) {
    Target target;
    target.show();
    LockDown lock(&target, true);
    lock.setLock(true);
    // Shows that the lock was working; without this the check after unlocking would also pass with
    // a filter that never blocked anything.
    EXPECT_FALSE(reaches(target, blocked[0]));
    lock.setLock(false);
    EXPECT_TRUE(reaches(target, blocked[0]));
}

TEST(WinLock, GoneLockFiltersNothing) {
    Target target;
    target.show();
    {
        // The inner block ends the lock while it is still on, and the widget lives on. The keys
        // must come back without a call to setLock(false).
        LockDown lock(&target, true);
        lock.setLock(true);
    }
    EXPECT_TRUE(reaches(target, blocked[0]));
}

// Under X11 the keyboard itself is grabbed, so that the window manager does
// not see Alt+Tab either. Only where the tests run on an X display.
TEST(WinLock, GrabsTheKeyboardOnX11) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
    Target target;
    target.show();
    // X refuses a keyboard grab on a window that is not yet viewable, so the window has to be on
    // screen before the lock is set.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    LockDown lock(&target, true);
    lock.setLock(true);
    EXPECT_TRUE(lock.keyboardGrabbed());
    // The grab follows the window with the keyboard: X delivers the keys to the grab window.
    Target dialog;
    dialog.show();
    dialog.activateWindow();
    // Activation is up to the window manager and takes effect later, so the grab window is
    // compared only after the dialog has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(lock.grabWindow(), dialog.windowHandle());
    dialog.close();
    lock.setLock(false);
    EXPECT_FALSE(lock.keyboardGrabbed());
    // The grab above succeeded on this display, so a missing grab here comes from the false passed
    // to the constructor and not from the platform.
    LockDown off(&target, false);
    off.setLock(true);
    EXPECT_FALSE(off.keyboardGrabbed());
}
