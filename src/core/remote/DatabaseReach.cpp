#include "core/remote/DatabaseReach.h"
#include "core/remote/Reachability.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <thread>

namespace DatabaseReach {
namespace {
const QString Unreachable = QStringLiteral("업소에 설치된 컴퓨터에 연결 할 수 없습니다.");

// The attach runs on a thread of its own: the client library can wait on a
// silent server far longer than the bound. An attempt that is given up is
// left to that thread, which closes and frees it whenever it ends.
struct Attempt {
    std::unique_ptr<Database> db;
    std::atomic<bool> done{false};
    QString error;
    DbFault fault = DbFault::None;
};
}

Result open(const RemoteAddress& address, const QString& programDir, const QString& user, const QString& password,
            const std::function<void(const QString&)>& step, int boundMs) {
    QElapsedTimer clock;
    clock.start();
    Result r;
    if (step) step(QStringLiteral("업소 컴퓨터(%1)에 연결하는 중...").arg(address.text()));
    QString reason;
    if (!Reachability::probe(address.host, address.port, boundMs, &reason)) {
        r.message = Unreachable + QStringLiteral("\n\n") + address.text() + QStringLiteral(": ") + reason;
        return r;
    }

    if (step) step(QStringLiteral("업소 데이터베이스를 여는 중..."));
    auto attempt = std::make_shared<Attempt>();
    attempt->db = std::make_unique<Database>(address.databaseName(programDir), user, password);
    std::thread([attempt] {
        try {
            attempt->db->open();
        } catch (const DbError& e) {
            attempt->error = e.text;
            attempt->fault = e.fault;
        } catch (const std::exception& e) {
            attempt->error = QString::fromUtf8(e.what());
        }
        attempt->done = true;
    }).detach();

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (attempt->done || clock.elapsed() >= boundMs) loop.quit();
    });
    poll.start(20);
    if (!attempt->done) loop.exec(QEventLoop::ExcludeUserInputEvents);

    // The client library gave up on a silent server itself: the same as our bound.
    if (!attempt->done || attempt->fault == DbFault::ConnectionLost) {
        r.message = Unreachable + QStringLiteral("\n\n") + address.text() +
                    QStringLiteral(": %1초 안에 데이터베이스가 응답하지 않습니다.").arg(boundMs / 1000);
        return r;
    }
    if (!attempt->error.isEmpty()) {
        r.message = QStringLiteral("업소 컴퓨터의 데이터베이스에 접속할 수 없습니다.\n\n") + attempt->error;
        return r;
    }
    r.db = std::move(attempt->db);
    return r;
}
}
