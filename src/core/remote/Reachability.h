#pragma once
// Whether the other computers can be reached at all, before anything waits on them.
#include <QString>

namespace Reachability {
// A network interface other than loopback is up and has an address.
bool isInternetConnected();
// A TCP connection to host:port can be made (and is closed again) within timeoutMs.
bool probe(const QString& host, int port, int timeoutMs, QString* reason = nullptr);
}
