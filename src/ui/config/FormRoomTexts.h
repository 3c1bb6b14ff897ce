#pragma once
// The two per-room text screens: free memos (TForm_RoomMemo, "객실메모") and
// the short option captions the tiles show (TForm_RCaption, "객실 옵션문자 입력").
// Both are a two-column grid: "  101호" and the room's text.
#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;
class TRoomList;

class RoomTextGrid : public QDialog {
    Q_OBJECT
public:
    QTableWidget* SGrid;
    QPushButton *Btn_Save, *Btn_Close;
    QStringList texts() const; // column 1, row k + 1 for room k

protected:
    // True when every room's text can be stored in `maxBytes`; otherwise one
    // message names the rooms, the first refused cell is chosen and nothing
    // in the grid changes.
    bool textsFit(const QString& field, int maxBytes);
    RoomTextGrid(QWidget* owner, TRoomList& list, const QString& header, const QStringList& nums, const QStringList& texts);
    TRoomList& list_;
};

struct RoomMemoRead;

class TForm_RoomMemo : public RoomTextGrid {
    Q_OBJECT
public:
    TForm_RoomMemo(QWidget* owner, TRoomList& list);
    void Btn_SaveClick();

private:
    TForm_RoomMemo(QWidget* owner, TRoomList& list, const RoomMemoRead& read);
};

class TForm_RCaption : public RoomTextGrid {
    Q_OBJECT
public:
    TForm_RCaption(QWidget* owner, TRoomList& list);
    void Btn_SaveClick();
};
