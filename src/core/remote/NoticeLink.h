#pragma once
// The client's end of the relay: a TCP connection to the business computer
// that brings room-change notices. A lost connection is said once and tried
// again every RetryMs; when it is back the owner is told, so that it can
// catch up with what it missed.
//
// A relay that challenges first (RelayHandshake) gets the proof of the shared
// key ([relay] key of the settings); notices count only once it has welcomed
// the client. While welcomed, the link says "alive" as often as the relay
// asked, and takes a relay that stays silent for three of those periods as
// lost. A relay that sends notices straight away is followed as it is.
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
    static constexpr int GreetingWaitMs = 1000; // a relay that challenges does so at once

    NoticeLink(const QString& host, int port, int roomCount, QObject* parent = nullptr);
    ~NoticeLink() override;
    void open();
    bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    void setKey(const QString& key) { key_ = key; } // default: [relay] key of the settings

signals:
    void notice(int rIndex);
    void linkLost(const QString& reason); // once per loss
    void linkRestored();                  // connected again after a loss

private:
    enum class Stage { Greeting, Proving, Following };
    void connectNow();
    void onConnected();
    void onFailure();
    void fail(const QString& reason);
    void onReadyRead();
    bool readHandshake(); // false when the link failed
    void startFollowing();
    void takeTail();

    QString host_;
    int port_;
    QString key_;
    QTcpSocket socket_;
    RoomNoticeBuffer buffer_;
    QByteArray greeting_;
    Stage stage_ = Stage::Greeting;
    QTimer retry_, connectWait_, tail_, greetingWait_, alive_, silence_;
    QString failReason_;
    bool lost_ = false;
};
