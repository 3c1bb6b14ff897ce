#pragma once
// The login dialog behind the login rule: shows TForm_Pass modally.
#include "core/admin/ReservedCommands.h"

class QWidget;
class TRoomList;

class QtLoginPrompt : public LoginPrompt {
public:
    QtLoginPrompt(QWidget* owner, TRoomList* roomList) : owner_(owner), roomList_(roomList) {}
    bool showLogin(Session& session, int position) override;

private:
    QWidget* owner_;
    TRoomList* roomList_;
};
