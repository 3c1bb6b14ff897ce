/*
 * Builds a private server folder, sets the SYSDBA password in its security database, then runs the
 * server and waits until it accepts a connection. The constructor and restart() both go through
 * start(), which returns true only after such a connection. A port above 0 is what marks the
 * server as up; the last good port is kept apart from it, so that a stopped server can come back
 * at the same address.
 */
#include "support/FirebirdServer.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {
const QString SystemSecurity = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
const QString SystemRoot = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");

// The character sets must be a real copy: through a link the server does not find them.
bool copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keeps the part below `from` with its leading slash: from /a/intl, the file /a/intl/x
        // goes to `to` + /x.
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) QDir().mkpath(target);
        else if (!QFile::copy(path, target)) return false;
    }
    return true;
}

// Port 0 lets the system choose. The probe closes on return, which frees the port for the server;
// 0 means that no port could be had.
int freePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}
}

FirebirdServer::FirebirdServer() {
    // Base 36 gives only digits and lower-case letters, so the password can stand between quotes
    // in the SQL statement of start().
    password_ = QString::number(QRandomGenerator::global()->generate64(), 36);
    // A port free a moment ago may be taken by another run meanwhile: try again.
    for (int attempt = 0; attempt < 3 && !ok(); ++attempt) start();
}

FirebirdServer::~FirebirdServer() { stop(); }

bool FirebirdServer::restart() {
    if (ok()) return true;
    // stop() clears port_ but not lastPort_, which is still 0 if the server never came up.
    return lastPort_ > 0 && start(lastPort_);
}

bool FirebirdServer::start(int fixedPort) {
    const QString root = dir_.path();
    // A restart finds the security database here and keeps it; the configuration is written and
    // the password set anew each time.
    if (!QFile::exists(root + QStringLiteral("/security3.fdb"))) {
        if (!QFile::copy(SystemSecurity, root + QStringLiteral("/security3.fdb")) ||
            !copyFolder(SystemRoot + QStringLiteral("/intl"), root + QStringLiteral("/intl"))) {
            error_ = QStringLiteral("cannot copy the server's files from %1 and %2").arg(SystemSecurity, SystemRoot);
            return false;
        }
        QFile::copy(SystemRoot + QStringLiteral("/firebird.msg"), root + QStringLiteral("/firebird.msg"));
        // isql-fb writes the password into this copy, so its owner needs write permission.
        QFile::setPermissions(root + QStringLiteral("/security3.fdb"), QFile::ReadOwner | QFile::WriteOwner);
    }
    const int port = fixedPort > 0 ? fixedPort : freePort();
    QFile conf(root + QStringLiteral("/firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly)) return false;
    conf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2/security3.fdb\n"
                              "WireCrypt = Required\n")
                   .arg(port).arg(root).toUtf8());
    conf.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both isql-fb and the server get this environment, so both work with the configuration in
    // this folder instead of the system's.
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), root);
    // The SYSDBA password of this server, set on its own security database (embedded).
    QProcess isql;
    isql.setProcessEnvironment(env);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                           root + QStringLiteral("/security3.fdb")});
    isql.write(QStringLiteral("create or alter user SYSDBA password '%1' using plugin Srp; commit; quit;\n")
                   .arg(password_).toUtf8());
    // The end of input lets isql-fb finish even if it never reaches the quit.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000) || isql.exitCode() != 0) {
        error_ = QStringLiteral("isql-fb could not set the password: ") + QString::fromUtf8(isql.readAllStandardError());
        return false;
    }

    server_.setProcessEnvironment(env);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(QStringLiteral("/usr/sbin/firebird"), {});
    if (!server_.waitForStarted(10000)) {
        error_ = QStringLiteral("/usr/sbin/firebird did not start: ") + server_.errorString();
        return false;
    }
    // A started process need not be listening yet, so only a connection counts. Refused tries are
    // 50 ms apart, about 5 seconds in all; a server that has ended breaks the loop early.
    for (int i = 0; i < 100; ++i) { // it listens within a fraction of a second
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (probe.waitForConnected(200)) {
            port_ = lastPort_ = port;
            return true;
        }
        if (server_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    error_ = QStringLiteral("the server did not listen on port %1: %2").arg(port).arg(QString::fromUtf8(server_.readAll()));
    stop();
    return false;
}

void FirebirdServer::stop() {
    if (server_.state() == QProcess::NotRunning) return;
    // Asks first, so that the server can close its databases, and kills it only after 10 seconds.
    server_.terminate();
    if (!server_.waitForFinished(10000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
    port_ = 0;
}
