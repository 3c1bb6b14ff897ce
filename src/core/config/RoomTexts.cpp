/*
 * Supplies the memo and caption rows and saves them back, with row k standing for RIndex k + 1
 * throughout. Memos are written all together or not at all. Captions are written one by one, so a
 * refused or failed caption does not hold back the others.
 */
#include "core/config/RoomTexts.h"
#include "core/base/Cp949.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

int cp949Length(const QString& text) { return int(toCp949(text).size()); }

QString cutToBytes(const QString& text, int maxBytes) {
    // Whole characters only: grow the prefix while its bytes still fit.
    QString out;
    int bytes = 0;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, so the cut never falls between its halves.
        const int len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int b = cp949Length(ch);
        // Hangul takes two bytes: with a limit of 29, fifteen syllables (30 bytes) are cut to
        // fourteen (28 bytes).
        if (bytes + b > maxBytes) break;
        out += ch;
        bytes += b;
        i += len;
    }
    return out;
}

QVector<RoomTextRow> roomMemoRows(RoomList& list) {
    QVector<RoomTextRow> rows;
    const DbResult r = list.db().read(QStringLiteral("Select RIndex, Memo From RConfig"));
    QHash<int, QString> memo;
    for (const DbRow& v : r.rows) memo.insert(v[0].toInt(), v[1].toText());
    // A room with no row in the result gets an empty memo.
    for (int k = 0; k < list.count(); ++k) rows << RoomTextRow{list.roomAt(k)->roomNumber, memo.value(k + 1)};
    return rows;
}

QVector<RoomTextRow> roomCaptionRows(RoomList& list) {
    QVector<RoomTextRow> rows;
    for (int k = 0; k < list.count(); ++k) rows << RoomTextRow{list.roomAt(k)->roomNumber, list.roomAt(k)->tileCaption};
    return rows;
}

bool saveRoomMemos(RoomList& list, const QStringList& memos) {
    const int n = std::min(int(memos.size()), list.count());
    QStringList statements;
    for (int k = 0; k < n; ++k)
        statements << QStringLiteral("Update RConfig Set Memo=") + sqlText(memos[k]) + QStringLiteral(" Where RIndex = ") +
                          QString::number(k + 1);
    if (!list.tryWriteAll(statements)) return false;
    for (int k = 0; k < n; ++k) {
        Room& room = *list.roomAt(k);
        // The record gets the text without quotes, in line with what a later load would bring.
        if (room.staySeq == 0) room.memoText = stripQuotes(memos[k]); // during a stay the record holds the stay's memo
    }
    return true;
}

CaptionSave saveRoomCaptions(RoomList& list, const QStringList& captions) {
    CaptionSave out;
    out.texts = captions;
    const int n = std::min(int(captions.size()), list.count());
    for (int k = 0; k < n; ++k) {
        const QString text = captions[k];
        if (cp949Length(text) > CaptionMaxBytes) {
            out.refused << k;
            // The shortened text is only handed back, not written, so the operator can see it
            // before saving again.
            out.texts[k] = cutToBytes(text, CaptionMaxBytes);
            continue;
        }
        if (!list.tryWrite(QStringLiteral("Update RConfig Set Caption=") + sqlText(text) + QStringLiteral(" Where RIndex = ") +
                           QString::number(k + 1))) {
            // `ok` stays false for the whole pass, but the loop goes on; this room's record and
            // tile keep the old caption.
            out.ok = false;
            continue;
        }
        Room& room = *list.roomAt(k);
        room.tileCaption = stripQuotes(text);
        room.view().refreshCaption(); // shown, hidden or laid out again at once
        room.view().repaintTile();
    }
    return out;
}
