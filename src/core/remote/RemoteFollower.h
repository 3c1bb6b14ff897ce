#pragma once
// The client's board follows the front desk: each notice reloads the whole
// room (status, open stay, guest fields) from the business database,
// announces, paints, writes the status line and marks the room; after the link was lost and is back, every room
// is read again once, so that notices missed meanwhile are not lost.
#include "core/remote/NoticeLink.h"
#include <QObject>

class TRoomList;

class RemoteFollower : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the room list it follows.
    RemoteFollower(TRoomList& list, const QString& host, int port);
    void open() { link_.open(); }
    NoticeLink& link() { return link_; }

    void ApplyNotice(int rIndex);
    void ReloadAll();

signals:
    void roomMarked(int position);
    void linkLost();
    void linkRestored();

private:
    TRoomList& list_;
    NoticeLink link_;
};
