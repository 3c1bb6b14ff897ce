#pragma once
// Whether the other computers can be reached at all, before anything waits on them.
#include <QString>

namespace Reachability {
// A network interface other than loopback is up and has an address.
bool IsInternetConnected();
// A TCP connection to host:port can be made (and is closed again) within timeoutMs.
bool Probe(const QString& host, int port, int timeoutMs, QString* reason = nullptr);
}
