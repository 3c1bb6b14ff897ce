// innboard-relay [--port N] [--listen ADDRESS] [--socket PATH] [--login-seconds N] [--idle-seconds N]
// Serves the local socket the front desk notifies and sends every room change
// to the remote clients connected on TCP that prove they know the shared key.
// Its settings are the front desk's ([relay] key, listen, port, socket); the
// options override the last three.
#include "RelayServer.h"
#include "core/settings/LocalSettings.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The signal handler writes to end 1 and the event loop watches end 0. They are global because a
// handler gets nothing but the signal number.
int stopPipe[2] = {-1, -1};
// Very few functions may be called inside a signal handler; write is one, Qt's quit is not. So the
// handler only sends a byte and leaves the rest to the loop.
void onStop(int) { [[maybe_unused]] ssize_t n = ::write(stopPipe[1], "x", 1); }

// Leaves ms as it was when the option is absent, so the default in RelayLimits stands. The upper
// limit also keeps the product within an int: 86400 s is 86,400,000 ms.
bool takeSeconds(const QCommandLineParser& args, const QString& name, int& ms) {
    if (!args.isSet(name)) return true;
    bool ok = false;
    const int seconds = args.value(name).toInt(&ok);
    if (!ok || seconds < 1 || seconds > 86400) {
        fprintf(stderr, "innboard-relay: --%s wants a number of seconds from 1 to 86400, not \"%s\"\n",
                qPrintable(name), qPrintable(args.value(name)));
        return false;
    }
    ms = seconds * 1000;
    return true;
}
}

// Options and key are checked before any socket is made, so bad input ends with code 2 and leaves
// nothing behind. Later failures give 1, except a key that start refuses.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("innboard-relay"));
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral(
        "Relays the front desk's room changes to remote clients that know the shared key ([relay] key of %1).")
                                       .arg(LocalSettings::filePath()));
    args.addHelpOption();
    // For port, listen and socket the setting is passed as the option's default, so value() gives
    // the command line's text if there is one and the setting otherwise. The two seconds options
    // have no default and go through takeSeconds.
    args.addOption({QStringLiteral("port"), QStringLiteral("TCP port of the clients (0: any free one; default [relay] port, 3051)."),
                    QStringLiteral("N"), QString::number(LocalSettings::relayPort())});
    args.addOption({QStringLiteral("listen"), QStringLiteral("Address to listen on (default [relay] listen, 127.0.0.1)."),
                    QStringLiteral("ADDRESS"), LocalSettings::relayListen()});
    args.addOption({QStringLiteral("socket"), QStringLiteral("Local socket the front desk notifies (default [relay] socket)."),
                    QStringLiteral("PATH"), LocalSettings::relaySocket()});
    args.addOption({QStringLiteral("login-seconds"), QStringLiteral("A connection that has not proved the key by then is closed (5)."),
                    QStringLiteral("N")});
    args.addOption({QStringLiteral("idle-seconds"), QStringLiteral("A client silent that long is closed (90); clients say alive every third."),
                    QStringLiteral("N")});
    args.process(app);

    bool ok = false;
    // Text that is not a number clears ok. The range matters for the quint16 cast further down,
    // where 70000 would turn into 4464.
    const int port = args.value(QStringLiteral("port")).toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        fprintf(stderr, "innboard-relay: --port wants a number from 0 to 65535, not \"%s\"\n",
                qPrintable(args.value(QStringLiteral("port"))));
        return 2;
    }
    const QHostAddress address(args.value(QStringLiteral("listen")));
    if (address.isNull()) {
        fprintf(stderr, "innboard-relay: --listen wants an IP address, not \"%s\"\n",
                qPrintable(args.value(QStringLiteral("listen"))));
        return 2;
    }
    RelayLimits limits;
    // Stops at the first bad option, so only one message is printed.
    if (!takeSeconds(args, QStringLiteral("login-seconds"), limits.loginWaitMs) ||
        !takeSeconds(args, QStringLiteral("idle-seconds"), limits.idleMs))
        return 2;
    // Only an empty key is caught here; start also refuses one that is too short.
    const QString key = LocalSettings::relayKey();
    if (key.isEmpty()) {
        fprintf(stderr, "innboard-relay: no shared key: set [relay] key in %s (e.g. the output of "
                        "`openssl rand -hex 24`), and the same in each client's settings\n",
                qPrintable(LocalSettings::filePath()));
        return 2;
    }

    // A stop signal ends the loop, so that the socket file is removed.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopPipe) != 0) return 1;
    // One byte is enough to make end 0 readable and quit the loop. It is not read back, since the
    // program is ending.
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // Installed only after the socket pair exists, as the handler writes to stopPipe[1], which is
    // -1 until then.
    std::signal(SIGTERM, onStop);
    std::signal(SIGINT, onStop);
    // Writing to a connection the other side has closed would otherwise end the whole process;
    // ignored, the write just returns an error.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared after app, so it is destroyed first; its destructor closes the local socket, which
    // removes the socket file.
    RelayServer relay;
    if (!relay.start(args.value(QStringLiteral("socket")), address, quint16(port), key, limits)) {
        fprintf(stderr, "innboard-relay: %s\n", qPrintable(relay.errorText()));
        // The exit code is picked from the message text: start's complaint about a short key
        // contains "key" and gives 2. Rewording that message can change the code.
        return relay.errorText().contains(QStringLiteral("key")) ? 2 : 1;
    }
    if (address != QHostAddress::LocalHost && address != QHostAddress::LocalHostIPv6)
        fprintf(stderr, "innboard-relay: clients may reach it from other computers on %s: open the port only "
                        "towards them\n", qPrintable(address.toString()));
    // relay.port() is the port really in use, which differs from the option when that is 0.
    printf("innboard-relay: front desk on %s, clients on %s port %u\n", qPrintable(relay.socketPath()),
           qPrintable(address.toString()), relay.port());
    fflush(stdout);
    // Returns once a stop signal has made the notifier call quit; the cleanup follows as main
    // returns.
    const int rc = app.exec();
    fprintf(stderr, "innboard-relay: stopped\n");
    return rc;
}
