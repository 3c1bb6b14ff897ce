#pragma once
// The ID-and-password login: the POST to the directory service and what its
// reply means for the login.
#include "core/remote/DirectoryCipher.h"
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace DirectoryLogin {
// The service's address from the [directory] host setting: "name",
// "name:port" or a whole http(s) address; empty when none is set.
QUrl serviceUrl(const QString& hostSetting);
QUrl loginUrl(const QString& hostSetting); // …/application/islogin.asp

// POSTs id=ID (form-encoded). The reply body, or nothing when the service
// could not be reached, refused or did not answer within timeoutMs. Blocks
// the caller (its own event loop runs meanwhile).
std::optional<QByteArray> postLogin(const QUrl& loginUrl, const QString& id, int timeoutMs = 5000);

struct Outcome {
    enum Kind { LoggedIn, UnknownId, WrongPassword, NoAnswer, BadReply };
    Kind kind = NoAnswer;
    QString host, dir; // the business computer's address and program folder
    int screen = 1024;
};
// What a reply (nothing: no answer) means for the typed password (trimmed,
// upper-cased, as the service's password is). Passwords are compared
// without regard to ASCII letter case; an empty password never matches.
Outcome check(const std::optional<QByteArray>& reply, const QString& typedPassword, const DirectoryCipher& cipher);

// The message for an outcome other than LoggedIn.
QString messageFor(Outcome::Kind kind);
}
