#pragma once
// One blocking HTTP GET on the update host: the event loop keeps running
// meanwhile (the board goes on), the caller waits for the whole answer.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QIODevice;

namespace HttpFetch {
constexpr int TimeoutMs = 5000; // no connection or no data for this long ends the transfer

// Told the bytes received so far and the announced total (-1 when unknown);
// returns false to give up.
using Progress = std::function<bool(qint64 received, qint64 total)>;

struct Result {
    bool ok = false;
    QString error; // why not, for the log
};

// Writes the body of a 200 answer to out, at most maxBytes. Anything else
// (no answer, another status, a longer body, a failed write) is an error;
// out may then hold part of the body.
Result get(const QUrl& url, QIODevice& out, qint64 maxBytes, const Progress& progress = {});
Result get(const QUrl& url, QByteArray& body, qint64 maxBytes);
}
