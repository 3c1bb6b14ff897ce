// innboard-directory --accounts FILE [--port N] [--listen ADDRESS]
// Answers the remote clients' ID-and-password login from an accounts file,
// for installers and tests. The two key texts come from the per-computer
// settings ([directory] vectorKey, cipherKey), as the clients' do.
#include "DirectoryServer.h"
#include "core/settings/LocalSettings.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Checks options, accounts and keys before opening the port. Bad input ends with code 2, a failed
// listen with 1.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("innboard-directory"));
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Answers the remote clients' directory login."));
    args.addHelpOption();
    args.addOption({QStringLiteral("accounts"), QStringLiteral("Accounts file: ID,password,address,folder,screen width per line."),
                    QStringLiteral("FILE")});
    args.addOption({QStringLiteral("port"), QStringLiteral("HTTP port (0: any free one)."), QStringLiteral("N"),
                    QStringLiteral("80")});
    args.addOption({QStringLiteral("listen"), QStringLiteral("Address to listen on (default: all)."),
                    QStringLiteral("ADDRESS"), QStringLiteral("0.0.0.0")});
    // Ends the program itself on --help or an unknown option.
    args.process(app);

    // Read even when the option is absent; the check below then reports the missing option instead
    // of the file error.
    const AccountsFile accounts = readAccounts(args.value(QStringLiteral("accounts")));
    if (!args.isSet(QStringLiteral("accounts")) || !accounts.error.isEmpty()) {
        fprintf(stderr, "innboard-directory: %s\n",
                args.isSet(QStringLiteral("accounts")) ? qPrintable(accounts.error) : "--accounts FILE is needed");
        return 2;
    }
    const QString vectorKey = LocalSettings::directoryVectorKey(), cipherKey = LocalSettings::directoryCipherKey();
    if (vectorKey.isEmpty() || cipherKey.isEmpty()) {
        fprintf(stderr, "innboard-directory: set [directory] vectorKey and cipherKey in %s\n",
                qPrintable(LocalSettings::filePath()));
        return 2;
    }
    bool ok = false;
    // The range check keeps the quint16 cast below from wrapping: 65536 would become 0, which
    // means any free port.
    const int port = args.value(QStringLiteral("port")).toInt(&ok);
    // Takes only a numeric address; a host name such as "localhost" gives a null address and is
    // refused below.
    const QHostAddress address(args.value(QStringLiteral("listen")));
    if (!ok || port < 0 || port > 65535 || address.isNull()) {
        fprintf(stderr, "innboard-directory: bad --port or --listen\n");
        return 2;
    }
    DirectoryServer server(accounts, DirectoryCipher(vectorKey, cipherKey));
    if (!server.listen(address, quint16(port))) {
        fprintf(stderr, "innboard-directory: cannot listen on %s port %d: %s\n", qPrintable(address.toString()), port,
                qPrintable(server.errorText()));
        return 1;
    }
    // Prints server.port() and not port, because with --port 0 the system picks the number.
    printf("innboard-directory: %d accounts, listening on %s port %u\n", int(accounts.accounts.size()),
           qPrintable(address.toString()), server.port());
    // Output to a pipe or file is buffered, and the event loop runs on from here; without the
    // flush, a program waiting for the port number would not see it.
    fflush(stdout);
    return app.exec();
}
