#include "platform/StopSignals.h"
#include "core/db/Database.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {
int pipeFds[2] = {-1, -1};
std::atomic<bool> stopReceived{false};

sigset_t stopSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, s);
    return set;
}

void tell(int signal) {
    stopReceived = true;
    const char byte = char(signal);
    (void)!::write(pipeFds[1], &byte, 1); // non-blocking: a full pipe already says "stop"
}

// Only reached where the signals are unblocked (after releaseForChildren).
extern "C" void onStopSignal(int signal) {
    const int saved = errno;
    tell(signal);
    errno = saved;
}
}

namespace StopSignals {
bool install() {
    if (pipeFds[0] >= 0) return true;
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction sa{};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    bool ok = true;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) ok = ::sigaction(s, &sa, nullptr) == 0 && ok;
    const sigset_t set = stopSet();
    ok = ::pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0 && ok;
    std::thread([set] {
        for (;;) {
            int signal = 0;
            if (::sigwait(&set, &signal) == 0) tell(signal);
        }
    }).detach();
    // Belt and braces: should a thread of the database client ever take one
    // of these signals, the client still does not detach our databases.
    refuseClientShutdownOnSignals();
    return ok;
}

void arm(std::function<void(int)> stop) {
    if (pipeFds[0] < 0) return;
    auto* notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, stop = std::move(stop)] {
        char bytes[16];
        const ssize_t n = ::read(pipeFds[0], bytes, sizeof bytes);
        if (n <= 0) return;
        notifier->setEnabled(false); // one stop is enough
        stop(int(uint8_t(bytes[0])));
    });
}

bool received() { return stopReceived; }

void releaseForChildren() {
    const sigset_t set = stopSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
}
