#pragma once
// Cuts the byte stream of the room controllers into two-byte frames (room
// code, signal value). The serial driver hands the bytes over in pieces of any
// length, so a frame may arrive split across two pieces: an unpaired last byte
// waits for the first byte of the next piece, but only for JoinWindowMs; a
// partner that comes later belongs to a new frame, and the lone byte is
// dropped (the controllers send a frame's two bytes back to back).
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

struct SignalFrame {
    int code;  // room code: 128-255 names a room, below 128 the frame is void
    int value; // signal value
    friend bool operator==(const SignalFrame&, const SignalFrame&) = default;
};

class SignalFrameSplitter {
public:
    static constexpr int64_t JoinWindowMs = 50;

    // The frames of one piece that arrived at arrivalMs (a monotonic clock).
    std::vector<SignalFrame> split(const QByteArray& bytes, int64_t arrivalMs);
    // Forgets a waiting byte (the piece it came with was abandoned).
    void dropPending() { pending_.reset(); }
    bool hasPending() const { return pending_.has_value(); }

private:
    std::optional<uint8_t> pending_;
    int64_t pendingSince_ = 0;
};
