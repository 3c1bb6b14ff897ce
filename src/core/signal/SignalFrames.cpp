#include "core/signal/SignalFrames.h"

void SignalFrameSplitter::split(const QByteArray& bytes, int64_t arrivalMs, std::vector<SignalFrame>& out) {
    out.reserve(out.size() + size_t(bytes.size() / 2));
    for (const char c : bytes) {
        const uint8_t b = uint8_t(c);
        if (b >= 128) { // a code: it starts a frame, a waiting one is dropped
            if (pending_) ++dropped_;
            pending_ = b;
            pendingSince_ = arrivalMs;
            continue;
        }
        if (!pending_) { // a value without its code
            ++dropped_;
            continue;
        }
        const int64_t waited = arrivalMs - pendingSince_;
        // A clock that went backwards cannot vouch for the pair either. A
        // value too late for its code is dropped alone; the code waits on
        // until the next code byte takes its place.
        if (waited < 0 || waited > JoinWindowMs) {
            ++dropped_;
            continue;
        }
        out.push_back({*pending_, b});
        pending_.reset();
    }
}
