// The controller simulator sends what it is told: run as a program on the
// slave side of a real pseudo-terminal, with the test listening on the master.
#include "core/rooms/Room.h"
#include "core/signal/SignalLink.h"
#include "core/rooms/RoomList.h"
#include "support/Pty.h"
#include "support/TestSupport.h"
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The path is built from the test program's own directory, so it works from any working directory
// but needs the tool to sit one level above it.
QString toolPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../innboard-controller"); }

// An exitCode of -1 marks a run that never started or crashed. No case expects that value, so such
// a run cannot pass for a normal exit.
struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

ToolRun runTool(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(toolPath(), args);
    if (!p.waitForStarted(10000)) return {};
    p.write(input);
    // Closing the channel gives the tool end of file on standard input. Without it, a run that
    // reads frames from there would keep waiting for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

struct ToolCase {
    const char* name;
    QStringList args;      // after --device SLAVE
    QByteArray input;      // standard input
    QString script;        // written to a file passed as --replay, when not empty
    int exitCode;
    // Exact bytes expected on the master, two per frame: "129,3" becomes 81 03. Empty means that
    // nothing may be sent.
    QByteArray sent;
    // An empty list is a check too: standard error must then be completely empty.
    QStringList complaints; // texts expected on standard error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolCase. Without it, failures would show the struct as raw bytes.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

class ControllerTool : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ControllerTool, SendsWhatItIsTold) {
    const ToolCase& c = GetParam();
    ASSERT_TRUE(QFile::exists(toolPath())) << qPrintable(toolPath());
    Pty pty;
    ASSERT_TRUE(pty.ok());
    QStringList args{QStringLiteral("--device"), pty.slavePath()};
    // Declared outside the block below because its destructor deletes the script, which has to
    // exist until the tool has finished.
    QTemporaryDir dir;
    if (!c.script.isEmpty()) {
        // The file name matters: complaints about script lines are expected to begin with
        // "day.txt:" and the line number. Leaving this block closes the file, which flushes the
        // script to disk before the tool starts.
        QFile f(dir.filePath(QStringLiteral("day.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.script.toUtf8());
        args << QStringLiteral("--replay") << f.fileName();
    }
    const ToolRun run = runTool(args + c.args, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.err);
    // The tool has ended: everything it wrote is waiting on the master.
    EXPECT_EQ(pty.readAvailable(0).toHex(' '), c.sent.toHex(' '));
    for (const QString& text : c.complaints) EXPECT_TRUE(run.err.contains(text)) << qPrintable(run.err);
    if (c.complaints.isEmpty()) {
        EXPECT_EQ(run.err, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ControllerTool,
    ::testing::Values(
        ToolCase{"FramesFromTheCommandLine", {"129,3", "130,1", " 255 , 0 "}, {}, {}, 0,
                 bytes({0x81, 0x03, 0x82, 0x01, 0xFF, 0x00}), {}},
        ToolCase{"LinesFromStandardInputBadOnesSkipped", {}, "129,5\nbogus\n300,1\n129,x\n# a comment\n\n131,6 # done\n",
                 {}, 0, bytes({0x81, 0x05, 0x83, 0x06}),
                 {"input line 2: \"bogus\" is not a frame", "input line 3: room code \"300\"", "input line 4: signal value \"x\""}},
        ToolCase{"VoidCodeIsSentWithANote", {"5,3"}, {}, {}, 0, bytes({0x05, 0x03}), {"code 5 is below 128"}},
        ToolCase{"ScriptAtSpeed", {"--speed", "100"}, {}, "# morning\n100 129,3\nsoon 129,1\n50\t129,4 # out\n1 2 3\n", 0,
                 bytes({0x81, 0x03, 0x81, 0x04}), {"day.txt:3: delay \"soon\"", "day.txt:5: \"1 2 3\" is not a script line"}},
        ToolCase{"ArgumentsBeforeScript", {"--speed", "1000", "130,2"}, {}, "10 129,3\n", 0,
                 bytes({0x82, 0x02, 0x81, 0x03}), {}},
        ToolCase{"BadFrameArgumentSendsNothing", {"129,3", "129"}, {}, {}, 2, {}, {"\"129\" is not a frame"}},
        ToolCase{"SpeedMustBePositive", {"--speed", "0", "129,3"}, {}, {}, 2, {}, {"--speed wants a number above 0"}},
        ToolCase{"MissingScript", {"--replay", "/nonexistent/day.txt"}, {}, {}, 1, {}, {"/nonexistent/day.txt"}},
        ToolCase{"DeviceAndPtyTogether", {"--pty", "129,3"}, {}, {}, 2, {}, {"either --device PATH or --pty"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControllerToolDevice, MissingDeviceIsReported) {
    const ToolRun run = runTool({QStringLiteral("--device"), QStringLiteral("/dev/innboard-no-such-port"), QStringLiteral("129,3")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("/dev/innboard-no-such-port"))) << qPrintable(run.err);
}

// The shipped day: every line is a frame for rooms 129-148, and every room
// goes through a check-in, a check-out and a cleaning.
TEST(ControllerToolSample, SampleDayIsAValidScript) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    const QString sample = (TestSupport::sourceDir() + QStringLiteral("/tools/sample-day.txt"));
    // The huge speed shrinks the script's delays so that the whole day fits within runTool's time
    // limit.
    const ToolRun run = runTool({QStringLiteral("--device"), pty.slavePath(), QStringLiteral("--quiet"), QStringLiteral("--replay"),
                             sample, QStringLiteral("--speed"), QStringLiteral("1e9")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_EQ(run.err, QString());
    const QByteArray sent = pty.readAvailable(0);
    // Must stop the test here, since an odd count would make the loop below read past the last
    // byte.
    ASSERT_EQ(sent.size() % 2, 0);
    QMap<int, QList<int>> valuesByCode;
    // The cast keeps codes above 127 positive; where char is signed, 0x81 would otherwise become
    // -127 instead of 129.
    for (qsizetype i = 0; i < sent.size(); i += 2) valuesByCode[uint8_t(sent[i])] << uint8_t(sent[i + 1]);
    // Codes 129 to 148 are exactly 20, so this count together with the range checks below proves
    // that no room is left out.
    EXPECT_EQ(valuesByCode.size(), 20);
    for (auto it = valuesByCode.cbegin(); it != valuesByCode.cend(); ++it) {
        EXPECT_GE(it.key(), 129);
        EXPECT_LE(it.key(), 148);
        const QList<int>& v = it.value();
        // These are first positions, or -1 when a value is absent. The chain below therefore also
        // proves presence: values 3, 4, 5, 6 give 0 < 1 < 2 < 3, while a missing 4 gives out = -1
        // and fails.
        const qsizetype in = v.indexOf(3), out = v.indexOf(4), clean = v.indexOf(5), done = v.indexOf(6);
        EXPECT_TRUE(in >= 0 && in < out && out < clean && clean < done) << "room code " << it.key();
    }
}

// The board listens on the tool's own pseudo-terminal, as set up by hand with
// [serial] COM1=PATH.
TEST(ControllerToolPty, BoardHearsTheToolsPseudoTerminal) {
    TestSupport::FreshDatabase fresh;
    RoomList list(QString(), fresh.dir());
    // Signal=129 ties this room to the code in the frames sent below, and RIndex=1 matches the
    // status and rates rows.
    list.insertRoomConfig({QStringLiteral("Num=101"), QStringLiteral("RIndex=1"), QStringLiteral("Signal=129"),
                           QStringLiteral("RLeft=0"), QStringLiteral("Top=0"), QStringLiteral("RType=1")});
    list.insertRoomStatus(1);
    list.insertRoomRates(1);
    list.settingsStore().load();
    list.loadRooms(true);
    SignalLink link(list);

    QProcess tool;
    tool.start(toolPath(), {QStringLiteral("--pty"), QStringLiteral("--wait")});
    ASSERT_TRUE(tool.waitForStarted(10000));
    QString slave;
    // Waits up to about 10 seconds for a whole line, because output may arrive in pieces. The
    // tool's first line is the path of its slave side.
    for (int i = 0; i < 100 && !tool.canReadLine(); ++i) tool.waitForReadyRead(100);
    slave = QString::fromUtf8(tool.readLine()).trimmed();
    ASSERT_TRUE(slave.startsWith(QStringLiteral("/dev/"))) << qPrintable(slave);
    ASSERT_TRUE(link.open(slave)) << qPrintable(link.errorText());

    // Written only once the link has the slave open, so the frames have a listener. The empty line
    // goes first for the tool started with --wait.
    tool.write("\n129,3\n129,1\n");
    // qWait runs the event loop, which a plain sleep would block, so the link can take in data.
    // Two frames make 4 bytes; the limit is about 5 seconds.
    for (int i = 0; i < 500 && link.receivedBytes() < 4; ++i) QTest::qWait(10);
    EXPECT_EQ(list.roomAt(0)->statusCode, RoomStatus::DayUse);
    EXPECT_EQ(list.roomAt(0)->doorClosed, 2);
    // End of input lets the tool finish, so this has to come before the wait.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
}
}
