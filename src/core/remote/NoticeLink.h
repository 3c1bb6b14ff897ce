#pragma once
// The client's end of the relay: a TCP connection to the business computer
// that brings room-change notices. A lost connection is said once and tried
// again every RetryMs; when it is back the owner is told, so that it can
// catch up with what it missed.
#include "core/remote/RoomNotices.h"
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

class NoticeLink : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryMs = 3000;
    static constexpr int ConnectWaitMs = 5000; // a host that drops the connection request
    static constexpr int TailWaitMs = 100;     // a notice without its line break is taken after this

    NoticeLink(const QString& host, int port, int roomCount, QObject* parent = nullptr);
    ~NoticeLink() override;
    void open();
    bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

signals:
    void notice(int rIndex);
    void linkLost(const QString& reason); // once per loss
    void linkRestored();                  // connected again after a loss

private:
    void connectNow();
    void onConnected();
    void onFailure();
    void onReadyRead();
    void takeTail();

    QString host_;
    int port_;
    QTcpSocket socket_;
    RoomNoticeBuffer buffer_;
    QTimer retry_, connectWait_, tail_;
    bool lost_ = false;
};
