#pragma once
// Cuts the byte stream of the room controllers into two-byte frames (room
// code, signal value). A code byte has its high bit set (128-255), a value
// byte has not (0-127), so the stream resynchronises on every code byte:
//  - a value byte with no code waiting before it is dropped alone;
//  - a code byte waits for its value; it is dropped only when another code
//    byte comes first (its value was lost on the line);
//  - a value joins the waiting code when it arrived within JoinWindowMs of
//    it. The controllers send a frame's two bytes back to back, but the
//    reader that stamps them may be held back between the two reads (a busy
//    machine), so the window is wide: a second. A value that comes later
//    still is dropped alone, as one that belongs to no frame.
// A lost or extra byte therefore costs at most one frame, however the bytes
// are cut into pieces and however late the program gets round to them: the
// window is measured between the ARRIVAL times of the two bytes, which the
// reader stamps when it takes them off the line.
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

struct SignalFrame {
    int code;  // room code: 128-255
    int value; // signal value: 0-127
    friend bool operator==(const SignalFrame&, const SignalFrame&) = default;
};

class SignalFrameSplitter {
public:
    static constexpr int64_t JoinWindowMs = 1000;

    // The frames completed by one piece whose bytes arrived at arrivalMs (a
    // monotonic clock); appended to `out`.
    void split(const QByteArray& bytes, int64_t arrivalMs, std::vector<SignalFrame>& out);
    std::vector<SignalFrame> split(const QByteArray& bytes, int64_t arrivalMs) {
        std::vector<SignalFrame> out;
        split(bytes, arrivalMs, out);
        return out;
    }
    // Forgets a waiting code byte (the piece it came with was abandoned).
    void dropPending() { pending_.reset(); }
    bool hasPending() const { return pending_.has_value(); }
    // Bytes that belonged to no frame so far (line noise, lost partners).
    int64_t droppedBytes() const { return dropped_; }

private:
    std::optional<uint8_t> pending_;
    int64_t pendingSince_ = 0;
    int64_t dropped_ = 0;
};
