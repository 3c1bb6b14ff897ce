// innboard-controller: plays the room controllers on a serial line, for
// trying the board without the hardware. See --help.
#include "FrameText.h"
#include "SerialOut.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {
// The text printed by --help. The sending order, the limit of 128 and the rule for reading
// standard input are carried out in main and noteVoid, so a change there needs a change here.
const char* const Description =
    "Plays the room controllers: sends two-byte frames (room code, signal value) on a\n"
    "serial line at 4800 baud 8N1, the way the controllers report to the front desk.\n"
    "\n"
    "A frame is written code,value in decimal. The code is the room's signal (128-255;\n"
    "the installer stores the controller's number plus 128); lower codes make void\n"
    "frames the board ignores. Values: 1 door opened, 2 door closed, 3 guest present,\n"
    "4 guest gone, 5 cleaning started, 6 cleaning ended; others change nothing.\n"
    "\n"
    "Frames are sent in this order: those given as arguments, then the --replay script,\n"
    "then lines typed on standard input (one code,value per line, # starts a comment).\n"
    "Standard input is read when neither frames nor a script are given, and always with\n"
    "--pty, so that the line stays up until input ends (Ctrl-D).\n"
    "\n"
    "A script has one step per line: delay_ms code,value, the delay counted from the\n"
    "step before; # starts a comment. Bad lines are reported and skipped.\n"
    "\n"
    "With --pty the board can listen on the printed slave path: set [serial] COM1=PATH\n"
    "in the board's per-computer settings (innboard.conf).\n"
    "\n"
    "Examples:\n"
    "  innboard-controller --device /dev/ttyUSB0 129,3 129,1\n"
    "  innboard-controller --pty --wait --replay tools/sample-day.txt --speed 600";

// One shared stream on stderr. Notes and errors stay apart from stdout, which carries the slave
// path and the "sent" lines for other programs to read.
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// The one way out for frames from arguments, script and standard input, so all three report
// failures and echo alike. It keeps a reference, so the SerialOut must outlive it.
class Sender {
public:
    Sender(SerialOut& out, bool quiet) : out_(out), quiet_(quiet) {}
    bool send(const Frame& f) {
        // A frame is echoed only after this has succeeded. On false the callers stop instead of
        // trying the next frame.
        if (!out_.send(f)) {
            err() << "innboard-controller: " << out_.errorText() << Qt::endl;
            return false;
        }
        if (!quiet_) {
            printf("sent %d,%d\n", f.code, f.value);
            fflush(stdout);
        }
        return true;
    }

private:
    SerialOut& out_;
    bool quiet_;
};

// Only a remark: the frame is still sent. Code 127 is noted, 128 is not.
void noteVoid(const Frame& f, const QString& where) {
    if (f.code < 128) err() << where << "note: code " << f.code << " is below 128; the board ignores this frame" << Qt::endl;
}

// Reads one line without its newline. An empty line returns true with empty text; false means the
// input ended with nothing left to deliver.
bool readLine(std::string& line) {
    line.clear();
    // An int, because EOF must stay distinct from every byte value, 255 included.
    int c;
    while ((c = fgetc(stdin)) != EOF) {
        if (c == '\n') return true;
        line.push_back(char(c));
    }
    // A last line that lacks its newline still counts; the call after it returns false.
    return !line.empty();
}

// Returns false when the line failed (the frames before went out).
bool replay(const QString& path, double speed, Sender& sender) {
    // The script is read line by line while playing, so a bad line is found only when its turn
    // comes, after earlier frames have been sent. Arguments, in contrast, are all checked
    // beforehand.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err() << "innboard-controller: " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        // Counted before parsing, so blank, comment and skipped lines keep the reported number
        // equal to the line in the file.
        ++lineNo;
        const QString where = path + u':' + QString::number(lineNo) + QStringLiteral(": ");
        const ScriptStep step = parseScriptLine(line);
        if (!step.error.isEmpty()) {
            err() << where << step.error << "; line skipped" << Qt::endl;
            continue;
        }
        // Blank and comment lines have neither error nor frame. Like bad lines, they leave before
        // the sleep and add no delay.
        if (!step.frame) continue;
        noteVoid(*step.frame, where);
        // The wait comes before its own frame. Dividing as double keeps fractions: 1500 ms at
        // speed 600 becomes 2.5 ms. speed must be above 0, which main has checked.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(double(step.delayMs) / speed));
        if (!sender.send(*step.frame)) return false;
    }
    return true;
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("innboard-controller"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    parser.addHelpOption();
    const QCommandLineOption deviceOpt(QStringLiteral("device"), QStringLiteral("Serial device to send on."), QStringLiteral("PATH"));
    const QCommandLineOption ptyOpt(QStringLiteral("pty"), QStringLiteral("Create a pseudo-terminal pair, print the slave path and send on it."));
    const QCommandLineOption replayOpt(QStringLiteral("replay"), QStringLiteral("Send the frames of a script."), QStringLiteral("FILE"));
    const QCommandLineOption speedOpt(QStringLiteral("speed"), QStringLiteral("Play the script N times faster (default 1)."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption waitOpt(QStringLiteral("wait"), QStringLiteral("Wait for Enter on standard input before sending (start the board first)."));
    const QCommandLineOption quietOpt(QStringLiteral("quiet"), QStringLiteral("Do not echo the frames sent."));
    parser.addOptions({deviceOpt, ptyOpt, replayOpt, speedOpt, waitOpt, quietOpt});
    parser.addPositionalArgument(QStringLiteral("frames"), QStringLiteral("Frames to send first, as code,value."), QStringLiteral("[code,value...]"));
    // Ends the program itself for --help and for unknown options, before the serial line is
    // opened.
    parser.process(app);

    // Exit status 2 marks a wrong command line; failures on the line or in the script file end
    // with 1.
    auto usage = [](const QString& message) {
        err() << "innboard-controller: " << message << "\n(see --help)" << Qt::endl;
        return 2;
    };
    // Equal flags mean both or neither was given, and both cases are refused.
    if (parser.isSet(deviceOpt) == parser.isSet(ptyOpt)) return usage(QStringLiteral("give either --device PATH or --pty"));
    bool ok = false;
    const double speed = parser.value(speedOpt).toDouble(&ok);
    // Written as a negation so that NaN is refused too, since any comparison with NaN is false.
    if (!ok || !(speed > 0)) return usage(QStringLiteral("--speed wants a number above 0, not \"%1\"").arg(parser.value(speedOpt)));
    // Frames on the command line are checked before anything is sent.
    QList<Frame> frames;
    for (const QString& arg : parser.positionalArguments()) {
        const ParsedFrame f = parseFrameLine(arg);
        // An argument such as "#note" parses to neither frame nor error. A blank line is fine in a
        // script, but here it is refused with a message of its own.
        if (!f.frame) return usage(f.error.isEmpty() ? QStringLiteral("empty frame") : f.error);
        noteVoid(*f.frame, QString());
        frames << *f.frame;
    }

    SerialOut out;
    if (parser.isSet(ptyOpt)) {
        if (!out.openPty()) {
            err() << "innboard-controller: " << out.errorText() << Qt::endl;
            return 1;
        }
        printf("%s\n", qPrintable(out.slavePath()));
        // stdout is buffered when it goes to a pipe; without the flush a program waiting for the
        // path might not see it until much later.
        fflush(stdout);
    } else if (!out.openDevice(parser.value(deviceOpt))) {
        err() << "innboard-controller: " << out.errorText() << Qt::endl;
        return 1;
    }

    std::string line;
    if (parser.isSet(waitOpt)) {
        err() << "press Enter to start sending" << Qt::endl;
        // Any line will do and its text is dropped. If the input ends instead, the program leaves
        // with success and sends nothing.
        if (!readLine(line)) return 0;
    }
    Sender sender(out, parser.isSet(quietOpt));
    for (const Frame& f : frames)
        if (!sender.send(f)) return 1;
    // A script that cannot be opened, or a failed send, ends the program here, so standard input
    // is not read afterwards.
    if (parser.isSet(replayOpt) && !replay(parser.value(replayOpt), speed, sender)) return 1;

    // With --device, a command line that gave frames or a script is finished here. Otherwise the
    // loop below runs until the input ends.
    if (!parser.isSet(ptyOpt) && (!frames.isEmpty() || parser.isSet(replayOpt))) return 0;
    int lineNo = 0;
    while (readLine(line)) {
        // Numbering starts after the line consumed by --wait, and blank lines count too.
        ++lineNo;
        const ParsedFrame f = parseFrameLine(QString::fromStdString(line));
        const QString where = QStringLiteral("input line %1: ").arg(lineNo);
        if (!f.error.isEmpty()) {
            err() << where << f.error << "; line skipped" << Qt::endl;
            continue;
        }
        if (!f.frame) continue;
        noteVoid(*f.frame, where);
        if (!sender.send(*f.frame)) return 1;
    }
    return 0;
}
