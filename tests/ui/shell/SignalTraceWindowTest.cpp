// The installer's trace window: one at most, the line limit that depends on
// the "send" check box, the setting behind that box, and the link feeding it.
#include "core/rooms/Room.h"
#include "core/signal/SignalLink.h"
#include "ui/shell/SignalTraceWindow.h"
#include "core/rooms/RoomList.h"
#include "support/Pty.h"
#include "support/TestSupport.h"
#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::FreshDatabase;

namespace {
// Gives each test its own database, room list and link. The window under test is reached through
// the global signalTraceWindow, so it does not go away with the fixture and has to be closed in
// TearDown().
class TraceWindow : public ::testing::Test {
protected:
    // The window takes the state of its check box from the settings record, so the settings are
    // loaded before a test opens one.
    void SetUp() override { list.settingsStore().load(); }
    void TearDown() override {
        // Runs before the members are destroyed, so a window left open is closed while list and
        // link still exist.
        if (signalTraceWindow) signalTraceWindow->close();
        // Closing only posts the deletion. No event loop runs between tests, so the posted delete
        // is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads the table, not list.settingsRecord, so a change that only reached memory does not
    // pass.
    int storedSignalSend() {
        return list.db().read(QStringLiteral("Select SignalSend From RGlobal")).value(0, 0).toInt();
    }
    // The order matters: list opens the directory of fresh, and link refers to list. Destruction
    // runs the other way round.
    FreshDatabase fresh;
    RoomList list{QString(), fresh.dir()};
    SignalLink link{list};
};

TEST_F(TraceWindow, IsOneStayOnTopToolWindowUntilClosed) {
    SignalTraceWindow* w = SignalTraceWindow::showWindow(list, link);
    ASSERT_EQ(signalTraceWindow, w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("신호목록"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The flags hold the window type together with hints such as stay-on-top; the mask leaves the
    // type alone for the comparison.
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(w->signalSendCheck->text(), QStringLiteral("내용을 인터넷으로 전송"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(SignalTraceWindow::showWindow(list, link), w); // the button again: the same window

    // w dangles once the window is deleted; QPointer turns null by itself and can still be asked.
    QPointer<SignalTraceWindow> gone(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "closing frees the window";
    EXPECT_EQ(signalTraceWindow, nullptr);
    SignalTraceWindow* again = SignalTraceWindow::showWindow(list, link);
    // Not compared with w, because a new window may get the address of the freed one.
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->signalList->count(), 0);
}

struct LimitCase {
    bool send;   // signalSendCheck
    int added;
    int count;   // lines kept
    int first;   // number of the first line kept
};

// GoogleTest finds this by argument type, so it must stay in the namespace of LimitCase. Failures
// then show words instead of raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << (c.send ? "sent, " : "not sent, ") << c.added << " lines";
}

class TraceWindowLimit : public TraceWindow, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TraceWindowLimit, KeepsAtMost502LinesUnlessSent) {
    const LimitCase& c = GetParam();
    // 1 stands for checked and 2 for unchecked. It is set before the window is made, as the box is
    // filled at that point.
    list.settingsRecord->signalSend = c.send ? 1 : 2;
    SignalTraceWindow* w = SignalTraceWindow::showWindow(list, link);
    ASSERT_EQ(w->signalSendCheck->isChecked(), c.send);
    for (int i = 0; i < c.added; ++i) w->addLine(QString::number(i));
    EXPECT_EQ(w->signalList->count(), c.count);
    EXPECT_EQ(w->signalList->item(0)->text(), QString::number(c.first));
    EXPECT_EQ(w->signalList->currentRow(), c.count - 1) << "the last line is selected";
    EXPECT_EQ(w->signalList->currentItem()->text(), QString::number(c.added - 1));
}

// 501 and 502 lie at the limit and lose nothing; with 503 the first line, number 0, goes. The sent
// case shows that 600 lines all stay.
INSTANTIATE_TEST_SUITE_P(Lines, TraceWindowLimit,
                         ::testing::Values(LimitCase{false, 501, 501, 0}, LimitCase{false, 502, 502, 0},
                                           LimitCase{false, 503, 502, 1}, LimitCase{false, 600, 502, 98},
                                           LimitCase{true, 600, 600, 0}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, for example NotSent503.
                             return std::string(info.param.send ? "Sent" : "NotSent") + std::to_string(info.param.added);
                         });

TEST_F(TraceWindow, LimitFollowsTheSelectedLine) {
    SignalTraceWindow* w = SignalTraceWindow::showWindow(list, link);
    for (int i = 0; i < 502; ++i) w->addLine(QString::number(i));
    w->signalList->setCurrentRow(10); // the installer reads an old line
    w->addLine(QStringLiteral("502"));
    EXPECT_EQ(w->signalList->count(), 503);
    EXPECT_EQ(w->signalList->item(0)->text(), QStringLiteral("0"));
    w->addLine(QStringLiteral("503")); // the last line is selected again: trimmed from here on
    EXPECT_EQ(w->signalList->count(), 503);
    EXPECT_EQ(w->signalList->item(0)->text(), QStringLiteral("1"));
}

TEST_F(TraceWindow, CheckBoxStoresSignalSend) {
    ASSERT_EQ(storedSignalSend(), 2);
    SignalTraceWindow* w = SignalTraceWindow::showWindow(list, link);
    EXPECT_FALSE(w->signalSendCheck->isChecked());
    // Clicks near the left edge, since a check box reacts only over its box and text and the
    // widget may be wider than both.
    QTest::mouseClick(w->signalSendCheck, Qt::LeftButton, {}, QPoint(5, w->signalSendCheck->height() / 2));
    ASSERT_TRUE(w->signalSendCheck->isChecked());
    EXPECT_EQ(storedSignalSend(), 1);
    // With the box checked the list is no longer trimmed.
    for (int i = 0; i < 510; ++i) w->addLine(QString::number(i));
    EXPECT_EQ(w->signalList->count(), 510);

    // The window must really be gone, or showWindow() would return the same one and its box would
    // prove nothing about the stored value.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = SignalTraceWindow::showWindow(list, link);
    EXPECT_TRUE(w->signalSendCheck->isChecked()) << "a window opened later shows the stored state";
    w->signalSendCheck->click();
    EXPECT_EQ(storedSignalSend(), 2);
}

// The installer configuration opened the window and switched tracing on, then
// was closed: the window goes on showing every piece that comes in.
TEST_F(TraceWindow, ShowsEveryPieceFromTheLine) {
    // Signal=129 is 0x81, the first byte of the frames below. The configuration, status and rate
    // rows go in before loadRooms() reads them.
    list.insertRoomConfig({QStringLiteral("Num=101"), QStringLiteral("RIndex=1"), QStringLiteral("Signal=129"),
                           QStringLiteral("RLeft=0"), QStringLiteral("Top=0"), QStringLiteral("RType=1")});
    list.insertRoomStatus(1);
    list.insertRoomRates(1);
    list.loadRooms(true);
    Pty pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(link.open(pty.slavePath()));
    SignalTraceWindow* w = SignalTraceWindow::showWindow(list, link);
    QSignalSpy handled(&link, &SignalLink::deliveryHandled);

    // The first piece carries two pairs, one for room 101 and one for a code without a room, yet
    // it leaves a single line: lines go by piece, not by pair.
    const QList<QByteArray> pieces{bytes({0x81, 0x03, 0x85, 0x01}), bytes({0x81, 0x03})};
    for (const QByteArray& piece : pieces) {
        pty.write(piece);
        const int before = int(handled.count());
        // Waits up to five seconds for each piece to be handled before the next is written;
        // otherwise both could arrive in one read and count as one.
        for (int i = 0; i < 500 && handled.count() == before; ++i) QTest::qWait(10);
    }
    link.setTracing(true);
    // 0x85 is 133, so with tracing on this pair is listed as "133,3:".
    pty.write(bytes({0x85, 0x03})); // a code no room has
    for (int i = 0; i < 500 && handled.count() < 3; ++i) QTest::qWait(10);

    QStringList lines;
    for (int i = 0; i < w->signalList->count(); ++i) lines << w->signalList->item(i)->text();
    // Before tracing is on each piece leaves an empty line.
    EXPECT_EQ(lines, (QStringList{QString(), QString(), QStringLiteral("133,3:")}));
    // The 0x81, 0x03 pairs came before tracing was on, so room 101 is checked in whether or not
    // its frames are traced.
    EXPECT_EQ(list.roomAt(0)->statusCode, RoomStatus::DayUse);
}
}
