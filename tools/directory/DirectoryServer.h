#pragma once
// A small HTTP server that answers the directory login
// (POST /application/islogin.asp, form field id) from an accounts file, with
// the address and password fields enciphered as the client expects.
#include "Accounts.h"
#include "core/remote/DirectoryCipher.h"
#include <QHash>
#include <QTcpServer>

class QTcpSocket;

class DirectoryServer : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxRequest = 16 * 1024;
    DirectoryServer(AccountsFile accounts, DirectoryCipher cipher, QObject* parent = nullptr);
    bool listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }
    quint16 port() const { return server_.serverPort(); }
    QString errorText() const { return server_.errorString(); }
    // The reply body for an ID: the account's fields, or "nouser".
    QByteArray replyFor(const QString& id) const;

private:
    void accept();
    void read(QTcpSocket* s);
    void answer(QTcpSocket* s, int status, const QByteArray& body);

    QTcpServer server_;
    AccountsFile accounts_;
    DirectoryCipher cipher_;
    QHash<QTcpSocket*, QByteArray> pending_;
};
