#pragma once
// Whether a host accepts a TCP connection on a port: the connection is
// opened and closed again. Gives up after five seconds.
#include <QString>
#include <functional>

class QObject;

namespace HostProbe {
constexpr int TimeoutMs = 5000;
// Tells the answer later, through the event loop (nothing when context is gone first).
void probeLater(const QString& host, int port, QObject* context, std::function<void(bool)> answer);
// Waits for the answer; the event loop runs meanwhile.
bool probe(const QString& host, int port);
}
