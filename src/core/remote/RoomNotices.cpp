/*
 * Cuts a byte stream from the front desk into room indexes. take() adds each chunk to the pending
 * bytes, parses up to the last line break and keeps the tail; flush() parses that tail when no
 * more is expected.
 */
#include "core/remote/RoomNotices.h"

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A room index: 1 to 9 decimal digits, nothing else, within the room count.
int roomIndexOf(const QByteArray& token, int roomCount) {
    // At most nine digits keep n within an int. 0 stands for "no notice", since indexes start at
    // 1.
    if (token.isEmpty() || token.size() > 9) return 0;
    int n = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= roomCount ? n : 0;
}
}

std::vector<int> parseRoomNotices(const QByteArray& text, int roomCount) {
    std::vector<int> out;
    QByteArray token;
    auto finish = [&] {
        if (const int n = roomIndexOf(token, roomCount)) out.push_back(n);
        token.clear();
    };
    for (char c : text) {
        if (isSpace(c)) finish();
        else token += c;
    }
    // The last token may have no white space after it, as in a flushed tail.
    finish();
    return out;
}

std::vector<int> RoomNoticeBuffer::take(const QByteArray& chunk) {
    pending_ += chunk;
    // "3\n1" followed by "2\n" gives 3 and then 12, not 1 and 2.
    const qsizetype end = pending_.lastIndexOf('\n');
    if (end < 0) {
        if (pending_.size() > MaxPending) pending_.clear(); // no line in sight: not notices
        return {};
    }
    const QByteArray complete = pending_.left(end + 1);
    pending_.remove(0, end + 1);
    return parseRoomNotices(complete, roomCount_);
}

std::vector<int> RoomNoticeBuffer::flush() {
    const QByteArray rest = pending_;
    pending_.clear();
    return parseRoomNotices(rest, roomCount_);
}
