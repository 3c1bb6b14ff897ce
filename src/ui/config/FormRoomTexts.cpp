/*
 * Shows two dialogs built on one shared grid, with room labels on the left and editable text on
 * the right: one for memos, one for option captions. Row 0 is a heading made of ordinary cells, so
 * room k sits in row k + 1 throughout. Each save first runs textsFit over the whole grid and then
 * hands texts(), in room order, to its own writer. When the memos cannot be read, the memo dialog
 * still opens, with blank rows and saving turned off.
 */
#include "ui/config/FormRoomTexts.h"
#include "ui/common/EntryHelpers.h"
#include "ui/common/TypedText.h"
#include "core/base/StoredText.h"
#include "core/db/Database.h"
#include "core/base/MessageBoxes.h"
#include "core/config/RoomTexts.h"
#include "core/rooms/RoomList.h"
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Keeps the row order, as textsOf does, so that the two lists pair up by position in the grid.
QStringList numsOf(const QVector<RoomTextRow>& rows) {
    QStringList out;
    for (const RoomTextRow& r : rows) out << r.num;
    return out;
}
QStringList textsOf(const QVector<RoomTextRow>& rows) {
    QStringList out;
    for (const RoomTextRow& r : rows) out << r.text;
    return out;
}
}

// The memos as read, or the rooms without memos and why they could not be read.
struct RoomMemoRead {
    // Filled even after a failed read, so the grid can still list the rooms.
    QVector<RoomTextRow> rows;
    // Empty means the memos were read; the constructor disables saving on anything else.
    QString error;
};

namespace {
// Turns a DbError into a value, so the window can open and explain itself. The fallback rows come
// from RoomCaptionRows for their room numbers only; their texts are cleared so that captions do
// not appear as memos.
RoomMemoRead readMemos(TRoomList& list) {
    try {
        return {RoomMemoRows(list), {}};
    } catch (const DbError& e) {
        RoomMemoRead out{RoomCaptionRows(list), e.text};
        for (RoomTextRow& r : out.rows) r.text.clear();
        return out;
    }
}
}

RoomTextGrid::RoomTextGrid(QWidget* owner, TRoomList& list, const QString& header, const QStringList& nums,
                           const QStringList& texts)
    : QDialog(owner), list_(list) {
    // One row more than there are rooms, for the heading in row 0.
    SGrid = new QTableWidget(int(nums.size()) + 1, 2, this);
    SGrid->horizontalHeader()->hide();
    SGrid->verticalHeader()->hide();
    SGrid->verticalHeader()->setDefaultSectionSize(18);
    SGrid->setColumnWidth(0, 64);
    SGrid->setColumnWidth(1, 707);
    SGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Makes cells that cannot be edited, used for the heading row and the room column.
    auto fixed = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QGuiApplication::palette().button());
        return item;
    };
    SGrid->setItem(0, 0, fixed(QStringLiteral("  객실번호")));
    SGrid->setItem(0, 1, fixed(header));
    for (int k = 0; k < nums.size(); ++k) {
        SGrid->setItem(k + 1, 0, fixed(QStringLiteral("  ") + nums[k] + QStringLiteral("호")));
        // value(k) gives an empty string if there are fewer texts than rooms, where indexing would
        // run past the end.
        SGrid->setItem(k + 1, 1, new QTableWidgetItem(texts.value(k)));
    }
    Btn_Save = new QPushButton(QStringLiteral("저장"), this);
    Btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    // Btn_Save is left unconnected here because each derived dialog connects its own save method.
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
}

// Gathers every row before TypedTextsFit is asked, so that one call judges the whole grid.
// StoredTextRefusal runs per row just to find the cell to select: if room index 2 is the first
// refused, row 3 becomes current.
bool RoomTextGrid::textsFit(const QString& field, int maxBytes) {
    const QStringList all = texts();
    QVector<TypedText> typed;
    int first = -1;
    for (int k = 0; k < all.size(); ++k) {
        // Trimming drops the two leading spaces of the label, so "  101호" with the field "메모" is
        // reported as "101호 메모".
        const QString num = SGrid->item(k + 1, 0) ? SGrid->item(k + 1, 0)->text().trimmed() : QString();
        typed.append({num + u' ' + field, all[k], maxBytes, SGrid});
        if (first < 0 && !StoredTextRefusal(field, all[k], maxBytes).isEmpty()) first = k;
    }
    if (TypedTextsFit(typed)) return true;
    if (first >= 0) SGrid->setCurrentCell(first + 1, 1);
    return false;
}

QStringList RoomTextGrid::texts() const {
    QStringList out;
    // Starts below the heading and adds an empty string for a missing item, which keeps one entry
    // per room; the writers and r.refused rely on that position.
    for (int r = 1; r < SGrid->rowCount(); ++r) out << (SGrid->item(r, 1) ? SGrid->item(r, 1)->text() : QString());
    return out;
}

// Delegates so that a single read supplies the room numbers, the texts and the error; the base
// class needs the first two before this constructor's body can run.
TForm_RoomMemo::TForm_RoomMemo(QWidget* owner, TRoomList& list) : TForm_RoomMemo(owner, list, readMemos(list)) {}

TForm_RoomMemo::TForm_RoomMemo(QWidget* owner, TRoomList& list, const RoomMemoRead& read)
    : RoomTextGrid(owner, list, QString(48, u' ') + QStringLiteral("메    모") + QStringLiteral("  "), numsOf(read.rows),
                   textsOf(read.rows)) {
    setWindowTitle(QStringLiteral("객실메모"));
    resize(800, 600);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    SGrid->setGeometry(8, 8, 784, 540);
    Btn_Save->setGeometry(600, 558, 90, 30);
    Btn_Close->setGeometry(700, 558, 90, 30);
    connect(Btn_Save, &QPushButton::clicked, this, &TForm_RoomMemo::Btn_SaveClick);
    CentreOnScreen(this);
    if (!read.error.isEmpty()) {
        // Saving empty rows would wipe the memos that could not be read.
        Btn_Save->setEnabled(false);
        ShowInfo(QStringLiteral("객실메모를 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오. 메모를 지키기 위해 저장은 할 수 없습니다.\n") +
                 read.error);
    }
}

void TForm_RoomMemo::Btn_SaveClick() {
    // The method is public and can be called without the button, so the disabled state is checked
    // here too; otherwise blank rows could replace unread memos.
    if (!Btn_Save->isEnabled() || !textsFit(QStringLiteral("메모"), RoomMemoBytes)) return;
    if (!SaveRoomMemos(list_, texts())) ShowInfo(QStringLiteral("메모를 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
}

// RoomCaptionRows is called once for the numbers and once for the texts, so both calls must return
// the rooms in the same order.
TForm_RCaption::TForm_RCaption(QWidget* owner, TRoomList& list)
    : RoomTextGrid(owner, list, QString(19, u' ') + QStringLiteral("옵션 문자") + QStringLiteral("  "),
                   numsOf(RoomCaptionRows(list)), textsOf(RoomCaptionRows(list))) {
    setWindowTitle(QStringLiteral("객실 옵션문자 입력"));
    setFixedSize(592, 666);
    SGrid->setGeometry(8, 8, 576, 610);
    Btn_Save->setGeometry(396, 628, 90, 30);
    Btn_Close->setGeometry(494, 628, 90, 30);
    connect(Btn_Save, &QPushButton::clicked, this, &TForm_RCaption::Btn_SaveClick);
    CentreOnScreen(this);
}

void TForm_RCaption::Btn_SaveClick() {
    // Every caption fits before any is written: a refusal keeps the grid as typed.
    if (!textsFit(QStringLiteral("옵션 문자"), CaptionMaxBytes)) return;
    // Kept as a copy because the loop below overwrites refused cells, while the message has to
    // show what was typed.
    const QStringList before = texts();
    const CaptionSave r = SaveRoomCaptions(list_, before);
    // Each k is a room index, not a grid row: k = 4 shows before[4] and puts r.texts[4] into row
    // 5.
    for (int k : r.refused) {
        ShowInfo(QStringLiteral("입력문자 길이가 초과되었습니다.") + QStringLiteral("\n\r") + before[k]);
        SGrid->item(k + 1, 1)->setText(r.texts[k]);
        SGrid->setFocus();
    }
    if (!r.ok) ShowInfo(QStringLiteral("옵션문자를 저장하지 못했습니다."));
}
