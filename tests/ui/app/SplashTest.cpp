#include "app/FormSplash.h"
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Splash, LocalModeClosesWithOkOnTheEleventhTick) {
    TForm_Splash splash(true);
    EXPECT_TRUE(splash.Timer->isActive());
    EXPECT_FALSE(splash.btn_Ok->isHidden());
    EXPECT_EQ(splash.btn_Ok->text(), QStringLiteral("바로실행"));
    EXPECT_EQ(splash.btn_Cancel->text(), QStringLiteral("실행취소"));
    EXPECT_EQ(splash.size(), QSize(550, 376));
    QSignalSpy accepted(&splash, &QDialog::accepted);
    for (int tick = 1; tick <= 10; ++tick) {
        splash.TimerTimer();
        EXPECT_EQ(splash.pbar_Run->value(), tick * 10);
        EXPECT_EQ(accepted.count(), 0);
    }
    splash.TimerTimer();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(Splash, EscapeCancelsAndEnterStartsAtOnce) {
    const struct { Qt::Key key; int result; } cases[] = {{Qt::Key_Escape, QDialog::Rejected},
                                                          {Qt::Key_Return, QDialog::Accepted}};
    for (const auto& c : cases) {
        TForm_Splash splash(true);
        splash.show();
        QTest::keyClick(&splash, c.key);
        EXPECT_EQ(splash.result(), c.result) << c.key;
    }
    TForm_Splash remote(false);
    EXPECT_FALSE(remote.Timer->isActive());
    EXPECT_TRUE(remote.btn_Ok->isHidden());
}
