#pragma once
// The companion relay at the business: the front desk tells it every room
// change on a local socket (one room index a line, answered with "ok"), and
// it sends each change as one line to every remote client that proved it
// knows the shared key (RelayHandshake).
//
// Nobody who can merely reach the port can crowd the real clients out: a
// connection must prove the key within the login wait or is closed; of the
// connections still to prove it, each address keeps only its newest few and
// all together only the newest PendingTotal (a real client answers at once,
// so the one dropped is an idle one); a welcomed client that says nothing
// for the idle time is closed.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLocalServer>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <vector>

class QLocalSocket;
class QTcpSocket;

struct RelayLimits {
    int loginWaitMs = 5000;
    int idleMs = 90000;     // a welcomed client says "alive" every third of it
    int pendingPerAddress = 4;
    int pendingTotal = 64;
    int clientsPerAddress = 16;
    int maxClients = 100;
};

class RelayServer : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxLine = 32;       // a room index is a few digits
    static constexpr int MaxClientLine = 100; // a proof is 70 characters

    explicit RelayServer(QObject* parent = nullptr);
    ~RelayServer() override;
    // False with errorText() when either side cannot listen or the key is too short.
    bool start(const QString& socketName, const QHostAddress& address, quint16 port, const QString& key,
               const RelayLimits& limits = {});
    QString errorText() const { return error_; }
    quint16 port() const { return tcp_.serverPort(); }
    QString socketPath() const { return local_.fullServerName(); }
    int clientCount() const { return int(clients_.size()); }
    int pendingCount() const { return int(pending_.size()); }

private:
    struct Peer {
        QTcpSocket* socket;
        QHostAddress address;
        QByteArray challenge;
        QElapsedTimer heard; // since the peer last said something
    };
    void acceptDesk();
    void readDesk(QLocalSocket* desk);
    void acceptClient();
    void readPending(Peer* peer);
    void admit(Peer* peer);
    void drop(Peer* peer, const QByteArray& lastWords = {});
    void makeRoomFor(const QHostAddress& address);
    void sweep();
    void forward(const QByteArray& line);
    void note(const QString& text);

    QLocalServer local_;
    QTcpServer tcp_;
    std::vector<Peer*> pending_, clients_; // oldest first
    QString key_;
    RelayLimits limits_;
    QTimer sweep_;
    QElapsedTimer lastNote_, sinceAlive_;
    int unsaid_ = 0;
    QString error_;
};

// A room index as the front desk writes it: 1 to 9 decimal digits, above 0.
bool isRoomIndexLine(const QByteArray& line);
