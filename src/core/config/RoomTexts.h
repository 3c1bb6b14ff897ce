#pragma once
// Room memos and option captions: the rows of their screens and the saves.
#include <QString>
#include <QStringList>
#include <QVector>

class RoomList;

constexpr int CaptionMaxBytes = 29;
constexpr int RoomMemoBytes = 200; // RConfig.Memo

// The longest start of `text` that fits in `maxBytes` CP949 bytes, never
// ending in half of a double-byte character.
QString cutToBytes(const QString& text, int maxBytes);
int cp949Length(const QString& text);

struct RoomTextRow {
    QString num;
    QString text;
};

// Row k is RIndex k + 1. Memos come from RConfig (the room record's memo is
// the open stay's memo while a guest is in).
QVector<RoomTextRow> roomMemoRows(RoomList& list);
QVector<RoomTextRow> roomCaptionRows(RoomList& list);

// Writes every room's memo in one transaction. False when nothing was written.
bool saveRoomMemos(RoomList& list, const QStringList& memos);

struct CaptionSave {
    bool ok = true;            // every write that was tried succeeded
    QVector<int> refused;      // rows whose text was too long: not saved this time
    QStringList texts;         // the texts as they stand after the pass (refused ones cut)
};
// Saves each caption that fits; a longer one is refused and cut to fit, to be
// saved by the next pass. Saved captions redraw their tiles.
CaptionSave saveRoomCaptions(RoomList& list, const QStringList& captions);
