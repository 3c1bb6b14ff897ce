#include "core/signal/SignalFrames.h"

std::vector<SignalFrame> SignalFrameSplitter::split(const QByteArray& bytes, int64_t arrivalMs) {
    QByteArray data;
    if (pending_) {
        const int64_t waited = arrivalMs - pendingSince_;
        // A clock that went backwards cannot vouch for the pair either.
        if (waited >= 0 && waited <= JoinWindowMs) data.append(char(*pending_));
        pending_.reset();
    }
    data.append(bytes);

    std::vector<SignalFrame> frames;
    frames.reserve(size_t(data.size() / 2));
    qsizetype i = 0;
    for (; i + 1 < data.size(); i += 2) frames.push_back({uint8_t(data[i]), uint8_t(data[i + 1])});
    if (i < data.size()) {
        pending_ = uint8_t(data[i]);
        pendingSince_ = arrivalMs;
    }
    return frames;
}
