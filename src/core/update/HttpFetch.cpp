/*
 * Fetches a URL by spinning a local event loop until the reply finishes, writing each chunk to the
 * caller's device as it arrives. Whatever breaks the rules on the way goes through stop, which
 * notes the reason and aborts the reply; the result is settled after the loop. The byte array form
 * wraps the same path in a buffer.
 */
#include "core/update/HttpFetch.h"
#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace HttpFetch {
Result get(const QUrl& url, QIODevice& out, qint64 maxBytes, const Progress& progress) {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Innboard Application"));
    request.setRawHeader("Accept-Language", "ko");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.get(request);

    QString failure;
    qint64 received = 0;
    QEventLoop loop;
    auto stop = [&](const QString& why) {
        // Set before abort(), which can emit signals at once; the first reason is the one kept.
        if (failure.isEmpty()) failure = why;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (!failure.isEmpty()) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) return stop(QStringLiteral("HTTP status %1").arg(status));
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        // Checked before writing, so out does not exceed the limit: with maxBytes 100 and 80
        // received, a chunk of 30 makes 110 and none of it is written.
        if (received > maxBytes) return stop(QStringLiteral("more than %1 bytes").arg(maxBytes));
        if (out.write(chunk) != chunk.size()) return stop(QStringLiteral("cannot write: ") + out.errorString());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64 total) {
        if (progress && failure.isEmpty() && !progress(done, total)) stop(QStringLiteral("cancelled"));
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();

    Result r;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Comes first because an aborted reply also carries an error of its own, which would hide the
    // real reason.
    if (!failure.isEmpty()) r.error = failure;
    else if (reply->error() != QNetworkReply::NoError) r.error = reply->errorString();
    else if (status != 200) r.error = QStringLiteral("HTTP status %1").arg(status);
    else {
        // These bytes face the same limit and write check as the earlier chunks.
        const QByteArray rest = reply->readAll(); // what came with the end of the answer
        received += rest.size();
        if (received > maxBytes) r.error = QStringLiteral("more than %1 bytes").arg(maxBytes);
        else if (out.write(rest) != rest.size()) r.error = QStringLiteral("cannot write: ") + out.errorString();
        else r.ok = true;
    }
    return r;
}

Result get(const QUrl& url, QByteArray& body, qint64 maxBytes) {
    body.clear();
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    Result r = get(url, buffer, maxBytes);
    // The caller gets a whole body or an empty one.
    if (!r.ok) body.clear();
    return r;
}
}
