#pragma once
// What the administration tests share: a scripted login dialog, and a room list on a fresh database.
#include "core/admin/ReservedCommands.h"
#include "core/admin/OperatorAccounts.h"
#include "core/settings/Session.h"
#include "support/CodePrinting.h"
#include "core/rooms/RoomList.h"
#include "support/TestSupport.h"
#include <QList>
#include <memory>

// Answers the login dialog the way the real one ends: OK after logging in as
// `loginAs`, or cancelled when loginAs is None.
class ScriptedLogin : public LoginPrompt {
public:
    explicit ScriptedLogin(OperatorLevel loginAs = OperatorLevel::None) : loginAs(loginAs) {}
    bool showLogin(Session& session, int position) override {
        asked << position;
        if (loginAs == OperatorLevel::None) return false;
        session.operatorLevel = loginAs;
        return true;
    }
    OperatorLevel loginAs;
    QList<int> asked; // preselected positions, one per dialog shown
};

// A room list on a fresh database with the operator accounts loaded.
struct AdminDatabase {
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<RoomList> list = std::make_unique<RoomList>(QString(), fresh.dir());
    AdminDatabase() {
        list->settingsStore().load();
        list->lookups().operators = readOperatorAccounts(list->db());
    }
    // Stores a plain (earlier) password for operator `number` and reloads.
    void setPlainPassword(int number, const QString& plain) {
        list->db().write(QStringLiteral("Update Emp Set Pass = '") + plain + QStringLiteral("' Where Seq = ") +
                         QString::number(number));
        list->lookups().operators = readOperatorAccounts(list->db());
    }
    QString storedPassword(int number) {
        return list->db()
            .read(QStringLiteral("Select Pass From Emp Where Seq = ") + QString::number(number))
            .value(0, 0)
            .toText();
    }
};
