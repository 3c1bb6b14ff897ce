#pragma once
// The client's board follows the front desk: each notice reloads the whole
// room (status, open stay, guest fields) from the business database,
// announces, paints, writes the status line and marks the room; after the link was lost and is back, every room
// is read again once, so that notices missed meanwhile are not lost.
#include "core/remote/NoticeLink.h"
#include <QObject>

class RoomList;

class RemoteFollower : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the room list it follows.
    RemoteFollower(RoomList& list, const QString& host, int port);
    void open() { link_.open(); }
    NoticeLink& link() { return link_; }

    void applyNotice(int rIndex);
    void reloadAll();

signals:
    void roomMarked(int position);
    void linkLost();
    void linkRestored();

private:
    RoomList& list_;
    NoticeLink link_;
};
