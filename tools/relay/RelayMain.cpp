// innboard-relay [--port N] [--listen ADDRESS] [--socket NAME]
// Serves the local socket the front desk notifies ("TFormTidings") and sends
// every room change to the remote clients connected on TCP (port 3051).
#include "RelayServer.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int stopPipe[2] = {-1, -1};
void onStop(int) { [[maybe_unused]] ssize_t n = ::write(stopPipe[1], "x", 1); }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("innboard-relay"));
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Relays the front desk's room changes to remote clients."));
    args.addHelpOption();
    args.addOption({QStringLiteral("port"), QStringLiteral("TCP port of the clients (0: any free one)."),
                    QStringLiteral("N"), QStringLiteral("3051")});
    args.addOption({QStringLiteral("listen"), QStringLiteral("Address to listen on (default: all)."),
                    QStringLiteral("ADDRESS"), QStringLiteral("0.0.0.0")});
    args.addOption({QStringLiteral("socket"), QStringLiteral("Local socket the front desk notifies."),
                    QStringLiteral("NAME"), QStringLiteral("TFormTidings")});
    args.process(app);

    bool ok = false;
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

    // A stop signal ends the loop, so that the socket file is removed.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopPipe) != 0) return 1;
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, onStop);
    std::signal(SIGINT, onStop);
    std::signal(SIGPIPE, SIG_IGN);

    RelayServer relay;
    if (!relay.start(args.value(QStringLiteral("socket")), address, quint16(port))) {
        fprintf(stderr, "innboard-relay: %s\n", qPrintable(relay.errorText()));
        return 1;
    }
    printf("innboard-relay: front desk on %s, clients on %s port %u\n", qPrintable(relay.socketPath()),
           qPrintable(address.toString()), relay.port());
    fflush(stdout);
    const int rc = app.exec();
    fprintf(stderr, "innboard-relay: stopped\n");
    return rc;
}
