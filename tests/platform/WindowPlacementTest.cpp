// Where entry dialogs and message boxes open: beside the window they belong
// to, on the screen, never over it when there is room anywhere.
#include "platform/WindowPlacement.h"
#include <QDialog>
#include <QScreen>
#include <gtest/gtest.h>

TEST(WindowPlacement, BesideTheAnchorOnTheScreenOrAsAPair) {
    const QRect hd(0, 0, 1366, 768), fullHd(0, 0, 1920, 1080);
    // The gap is 6 pixels. Right: 400 + 696 + 6 = 1102. Left: 1000 - 6 - 420 = 574. Below: 50 +
    // 300 + 6 = 356. The pair takes 800 + 6 + 360 = 1166 of 1366, which leaves 100 on either side
    // and puts the dialog at 906. With the anchor fixed at 283 neither side has 366 free, so the
    // dialog ends at the screen's edge and overlaps.
    const struct {
        const char* what;
        QRect screen, anchor;
        QSize dialog;
        bool mayMove;
        QPoint dialogAt, anchorAt;
        bool overlaps;
    } cases[] = {
        {"right", fullHd, {400, 200, 696, 480}, {420, 440}, true, {1102, 200}, {400, 200}, false},
        {"left when the right is full", fullHd, {1000, 100, 696, 480}, {420, 440}, true, {574, 100}, {1000, 100}, false},
        {"kept on the screen vertically", hd, {100, 500, 500, 200}, {300, 400}, true, {606, 368}, {100, 500}, false},
        {"below when neither side has room", {0, 0, 800, 1000}, {50, 50, 700, 300}, {360, 290}, true, {50, 356}, {50, 50}, false},
        {"the pair side by side, centred", hd, {283, 124, 800, 520}, {360, 290}, true, {906, 124}, {100, 124}, false},
        {"a message box never moves its dialog", hd, {283, 124, 800, 520}, {360, 290}, false, {0, 124}, {283, 124}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BesidePlacement p = placeBesideRect(c.anchor, c.dialog, c.screen, c.mayMove);
        EXPECT_EQ(p.dialog, c.dialogAt);
        EXPECT_EQ(p.anchor, c.anchorAt);
        EXPECT_EQ(p.overlaps, c.overlaps);
        EXPECT_TRUE(c.screen.contains(QRect(p.dialog, c.dialog)));
        // The anchor counts where it ends up: in the pair case it moves from 283 to 100, and at
        // its old place it would still reach under the dialog at 906.
        if (!c.overlaps) EXPECT_FALSE(QRect(p.dialog, c.dialog).intersects(QRect(p.anchor, c.anchor.size())));
    }
}

TEST(WindowPlacement, AnEntryDialogOpensBesideItsListWindow) {
    QDialog list;
    list.setFixedSize(300, 200);
    list.move(50, 50);
    list.show();
    QDialog entry(&list);
    entry.setFixedSize(200, 150);
    placeBeside(&entry, &list);
    entry.show();
    // Frames are compared, so title bars and borders may not overlap either.
    EXPECT_FALSE(entry.frameGeometry().intersects(list.frameGeometry()));
    // Over a window that fills the screen there is no beside: centred.
    QDialog board;
    board.setGeometry(board.screen()->availableGeometry());
    board.show();
    QDialog message(&board);
    message.setFixedSize(200, 100);
    // With false the board must stay where it is, which leaves the centre for the message.
    placeBeside(&message, &board, false);
    EXPECT_EQ(message.geometry().center(), board.screen()->availableGeometry().center());
}
