// The one message about a database that cannot be written, offscreen: it
// opens once beside the board without stopping it, and says when writing
// works again; the status list gets each moment.
#include "ui/shell/DatabaseStateNotice.h"
#include "core/db/ConnectionState.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

TEST(DatabaseStateNotice, OneMessageBesideTheBoardThenWritingWorksAgain) {
    TestSupport::FreshDatabase fresh;
    auto db = fresh.open();
    ConnectionState state(*db);
    QWidget board;
    QStringList status;
    DatabaseStateNotice notice(&board, state, [&status](const QString& t) { status << t; });

    const QString lost = ConnectionState::lostText(DbFault::DiskFull, ConnectionState::RetryMs);
    emit state.lost(lost);
    ASSERT_TRUE(notice.box());
    EXPECT_TRUE(notice.box()->isVisible());
    EXPECT_FALSE(notice.box()->isModal()) << "the board goes on behind it";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(notice.box()->text().contains(QStringLiteral("디스크 공간이 부족합니다")));
    EXPECT_EQ(status, QStringList{lost.section(u'\n', 0, 0)});

    emit state.restored(ConnectionState::restoredText(61000));
    EXPECT_EQ(notice.opened(), 1) << "the same message says it, no second one";
    EXPECT_TRUE(notice.box()->text().startsWith(QStringLiteral("데이터베이스에 다시 저장할 수 있습니다(61초 동안 중단)")))
        << qPrintable(notice.box()->text());
    notice.keptFramesStored(600);
    EXPECT_EQ(status.size(), 3);
    EXPECT_EQ(status.last(), QStringLiteral("보관해 둔 객실 신호 600건을 들어온 차례대로 저장했습니다"));

    // Closed by the operator, it stays closed when writing works again; the
    // next outage opens it anew.
    notice.box()->close();
    emit state.restored(ConnectionState::restoredText(1000));
    EXPECT_FALSE(notice.box() && notice.box()->isVisible());
    emit state.lost(lost);
    EXPECT_EQ(notice.opened(), 2);
}
