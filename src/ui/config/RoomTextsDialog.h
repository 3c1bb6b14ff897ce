#pragma once
// The two per-room text screens: free memos (RoomMemosDialog, "객실메모") and
// the short option captions the tiles show (RoomCaptionsDialog, "객실 옵션문자 입력").
// Both are a two-column grid: "  101호" and the room's text.
#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;
class RoomList;

class RoomTextsDialog : public QDialog {
    Q_OBJECT
public:
    QTableWidget* textTable;
    QPushButton *saveButton, *closeButton;
    QStringList texts() const; // column 1, row k + 1 for room k

protected:
    // True when every room's text can be stored in `maxBytes`; otherwise one
    // message names the rooms, the first refused cell is chosen and nothing
    // in the grid changes.
    bool textsFit(const QString& field, int maxBytes);
    RoomTextsDialog(QWidget* owner, RoomList& list, const QString& header, const QStringList& nums, const QStringList& texts);
    RoomList& list_;
};

struct RoomMemoRead;

class RoomMemosDialog : public RoomTextsDialog {
    Q_OBJECT
public:
    RoomMemosDialog(QWidget* owner, RoomList& list);
    void saveTexts();

private:
    RoomMemosDialog(QWidget* owner, RoomList& list, const RoomMemoRead& read);
};

class RoomCaptionsDialog : public RoomTextsDialog {
    Q_OBJECT
public:
    RoomCaptionsDialog(QWidget* owner, RoomList& list);
    void saveTexts();
};
