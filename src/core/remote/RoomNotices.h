#pragma once
// Room-change notices from the front desk: decimal room indexes, each ended
// by a line break (white space between two indexes also separates them).
// Anything that is not a plain decimal number, and any number outside
// 1 … room count, is not a notice and is dropped.
#include <QByteArray>
#include <vector>

std::vector<int> parseRoomNotices(const QByteArray& text, int roomCount);

// TCP hands over bytes, not notices: a notice may arrive in two pieces. The
// buffer gives out what is complete and keeps an unfinished tail until the
// rest comes, or until the caller decides nothing more will (flush).
class RoomNoticeBuffer {
public:
    explicit RoomNoticeBuffer(int roomCount) : roomCount_(roomCount) {}
    std::vector<int> take(const QByteArray& chunk);
    std::vector<int> flush();
    bool hasPending() const { return !pending_.isEmpty(); }
    void clear() { pending_.clear(); }

private:
    // A peer that never ends its line cannot grow the buffer without end.
    static constexpr int MaxPending = 64;
    int roomCount_;
    QByteArray pending_;
};
