#pragma once
// The companion relay at the business: the front desk tells it every room
// change on a local socket (one room index a line, answered with "ok"), and
// it sends each change as one line to every remote client connected on TCP.
#include <QHostAddress>
#include <QLocalServer>
#include <QObject>
#include <QTcpServer>
#include <vector>

class QLocalSocket;
class QTcpSocket;

class RelayServer : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxClients = 100;
    static constexpr int MaxLine = 32; // a room index is a few digits

    explicit RelayServer(QObject* parent = nullptr);
    ~RelayServer() override;
    // False with errorText() when either side cannot listen.
    bool start(const QString& socketName, const QHostAddress& address, quint16 port);
    QString errorText() const { return error_; }
    quint16 port() const { return tcp_.serverPort(); }
    QString socketPath() const { return local_.fullServerName(); }
    int clientCount() const { return int(clients_.size()); }

private:
    void acceptDesk();
    void readDesk(QLocalSocket* desk);
    void acceptClient();
    void forward(const QByteArray& line);

    QLocalServer local_;
    QTcpServer tcp_;
    std::vector<QTcpSocket*> clients_;
    QString error_;
};

// A room index as the front desk writes it: 1 to 9 decimal digits, above 0.
bool IsRoomIndexLine(const QByteArray& line);
