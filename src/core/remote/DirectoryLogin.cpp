/*
 * Builds the login address, posts the ID and turns the raw reply into an Outcome. The optional
 * body from postLogin() goes into check() as it is, so a failed request and a blank body both end
 * as NoAnswer. check() has the reply parsed, deciphers address and password and compares the
 * password on this side; the form that is posted carries the ID alone. Host, folder and screen
 * width are filled in only for LoggedIn.
 */
#include "core/remote/DirectoryLogin.h"
#include "core/remote/DirectoryReply.h"
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace DirectoryLogin {
QUrl serviceUrl(const QString& hostSetting) {
    const QString h = hostSetting.trimmed();
    if (h.isEmpty()) return {};
    // QUrl would take the "name" of "name:8080" for a scheme, so a setting without http(s) gets
    // one put in front.
    const bool hasScheme = h.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                           h.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    QUrl url(hasScheme ? h : QStringLiteral("http://") + h);
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url;
}

QUrl loginUrl(const QString& hostSetting) {
    QUrl url = serviceUrl(hostSetting);
    // Replaces whatever path the setting had. An empty setting stays an invalid URL, which
    // postLogin() turns down.
    if (url.isValid()) url.setPath(QStringLiteral("/application/islogin.asp"));
    return url;
}

std::optional<QByteArray> postLogin(const QUrl& loginUrl, const QString& id, int timeoutMs) {
    if (!loginUrl.isValid()) return std::nullopt;
    QNetworkAccessManager manager;
    QNetworkRequest request(loginUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Accept-Encoding is left to Qt, which then also undoes the compression.
    request.setRawHeader("Accept-Language", "ko");
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("User-Agent", "Innboard Application");
    request.setTransferTimeout(timeoutMs);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), id.trimmed().toUpper());
    QNetworkReply* reply = manager.post(request, form.query(QUrl::FullyEncoded).toUtf8());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer timeout starts anew whenever data moves, so a trickling reply could outlast it.
    // This timer ends the wait after 6000 ms when timeoutMs is 5000.
    QTimer::singleShot(timeoutMs + 1000, &loop, &QEventLoop::quit); // a last bound
    // A reply that had already finished would have sent its signal too early to end the loop.
    if (!reply->isFinished()) loop.exec();
    std::optional<QByteArray> body;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) body = reply->readAll();
    reply->abort();
    delete reply;
    return body;
}

Outcome check(const std::optional<QByteArray>& reply, const QString& typedPassword, const DirectoryCipher& cipher) {
    Outcome o;
    if (!reply || reply->trimmed().isEmpty()) return o; // NoAnswer
    const DirectoryReply r = parseDirectoryReply(*reply);
    if (r.unknownId) {
        o.kind = Outcome::UnknownId;
        return o;
    }
    bool passOk = false, hostOk = false;
    const QString pass = cipher.decipher(r.pass, &passOk).trimmed().toUpper();
    const QString host = cipher.decipher(r.publicIp, &hostOk).trimmed();
    // decipher() reports ok for empty text, hence the separate tests for empty fields. Coming
    // before the comparison, this keeps an unreadable reply from being reported as a wrong
    // password.
    if (!passOk || !hostOk || r.pass.isEmpty() || r.publicIp.isEmpty() || r.dir.isEmpty()) {
        o.kind = Outcome::BadReply;
        return o;
    }
    const QString typed = typedPassword.trimmed().toUpper();
    // A deciphered password of blanks trims to nothing and would equal an empty entry, so the
    // empty entry is ruled out first.
    if (typed.isEmpty() || pass != typed) {
        o.kind = Outcome::WrongPassword;
        return o;
    }
    o.kind = Outcome::LoggedIn;
    o.host = host;
    o.dir = r.dir;
    o.screen = r.screen;
    return o;
}

QString messageFor(Outcome::Kind kind) {
    switch (kind) {
    case Outcome::UnknownId: return QStringLiteral("아이디가 다릅니다. 정확히 입력해 주십시오.");
    case Outcome::WrongPassword: return QStringLiteral("패스워드가 다릅니다. 정확히 입력해 주십시오.");
    case Outcome::NoAnswer: return QStringLiteral("중앙서버가 응답하지 않습니다. 잠시 후 다시 시도해 주십시오.");
    case Outcome::BadReply: return QStringLiteral("중앙서버의 응답을 읽을 수 없습니다. 설정된 암호 키를 확인해 주십시오.");
    case Outcome::LoggedIn: break;
    }
    return QString();
}
}
