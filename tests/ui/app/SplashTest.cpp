/*
 * Drives the splash dialog by calling its tick method and sending it keys, so no test waits for
 * the real timer. In local mode each tick adds 10 to the bar, and the tick after 100 accepts the
 * dialog; Escape rejects it and Return accepts it without any tick. In remote mode the timer is
 * idle and the OK button hidden.
 */
#include "app/SplashDialog.h"
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Splash, LocalModeClosesWithOkOnTheEleventhTick) {
    SplashDialog splash(true);
    EXPECT_TRUE(splash.progressTimer->isActive());
    EXPECT_FALSE(splash.okButton->isHidden());
    EXPECT_EQ(splash.okButton->text(), QStringLiteral("바로실행"));
    EXPECT_EQ(splash.cancelButton->text(), QStringLiteral("실행취소"));
    EXPECT_EQ(splash.size(), QSize(550, 376));
    QSignalSpy accepted(&splash, &QDialog::accepted);
    // No event loop runs here, so the active timer cannot slip in a tick of its own between these
    // calls.
    for (int tick = 1; tick <= 10; ++tick) {
        splash.advanceProgress();
        EXPECT_EQ(splash.progressBar->value(), tick * 10);
        EXPECT_EQ(accepted.count(), 0);
    }
    splash.advanceProgress();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(Splash, EscapeCancelsAndEnterStartsAtOnce) {
    const struct { Qt::Key key; int result; } cases[] = {{Qt::Key_Escape, QDialog::Rejected},
                                                          {Qt::Key_Return, QDialog::Accepted}};
    for (const auto& c : cases) {
        SplashDialog splash(true);
        splash.show();
        QTest::keyClick(&splash, c.key);
        EXPECT_EQ(splash.result(), c.result) << c.key;
    }
    SplashDialog remote(false);
    EXPECT_FALSE(remote.progressTimer->isActive());
    EXPECT_TRUE(remote.okButton->isHidden());
}
