#pragma once
// A private Firebird server on loopback for one test: its own configuration,
// security database (a copy of the system's, with a new SYSDBA password),
// lock folder and a free port. Stopped, and its folder removed, when the
// object goes.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    bool ok() const { return port_ > 0; }
    QString error() const { return error_; }
    int port() const { return port_; }
    QString address() const { return QStringLiteral("127.0.0.1/") + QString::number(port_); } // host/port
    QString user() const { return QStringLiteral("SYSDBA"); }
    QString password() const { return password_; }
    // The name a client opens a file on this server by.
    QString databaseName(const QString& file) const { return address() + u':' + file; }
    void stop();
    // Starts the stopped server again on the port it had: its clients find it where it was.
    bool restart();

private:
    bool start(int port = 0);
    QTemporaryDir dir_;
    QProcess server_;
    QString password_, error_;
    int port_ = 0, lastPort_ = 0;
};
