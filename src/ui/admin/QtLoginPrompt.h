#pragma once
// The login dialog behind the login rule: shows LoginDialog modally.
#include "core/admin/ReservedCommands.h"

class QWidget;
class RoomList;

class QtLoginPrompt : public LoginPrompt {
public:
    QtLoginPrompt(QWidget* owner, RoomList* roomList) : owner_(owner), roomList_(roomList) {}
    bool showLogin(Session& session, int position) override;

private:
    QWidget* owner_;
    RoomList* roomList_;
};
