/*
 * Builds the two room text grids and saves what was typed in them. The base dialog lays out a
 * header row and one row per room, and texts() reads column 1 back in that same order, so room
 * index k stands for table row k + 1. Each derived dialog supplies the room numbers and texts,
 * places the widgets and connects its own save handler. A save runs textsFit over the whole grid
 * and then passes on the complete list without room numbers, so the order of the rows must stay as
 * built.
 */
#include "ui/config/RoomTextsDialog.h"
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
    QVector<RoomTextRow> rows;
    QString error;
};

namespace {
// Turns a failed read into data, because the result is needed while a constructor is still passing
// arguments to its base. On DbError the room numbers come from roomCaptionRows, and the texts that
// came with them are cleared so that captions do not appear in the memo column.
RoomMemoRead readMemos(RoomList& list) {
    try {
        return {roomMemoRows(list), {}};
    } catch (const DbError& e) {
        RoomMemoRead out{roomCaptionRows(list), e.text};
        for (RoomTextRow& r : out.rows) r.text.clear();
        return out;
    }
}
}

RoomTextsDialog::RoomTextsDialog(QWidget* owner, RoomList& list, const QString& header, const QStringList& nums,
                           const QStringList& texts)
    : QDialog(owner), list_(list) {
    // The real headers are hidden and row 0 takes their place, so 20 rooms need 21 rows.
    textTable = new QTableWidget(int(nums.size()) + 1, 2, this);
    textTable->horizontalHeader()->hide();
    textTable->verticalHeader()->hide();
    textTable->verticalHeader()->setDefaultSectionSize(18);
    textTable->setColumnWidth(0, 64);
    textTable->setColumnWidth(1, 707);
    textTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    auto fixed = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Leaving out the editable flag keeps the header row and the room numbers from being typed
        // over.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QGuiApplication::palette().button());
        return item;
    };
    textTable->setItem(0, 0, fixed(QStringLiteral("  객실번호")));
    textTable->setItem(0, 1, fixed(header));
    for (int k = 0; k < nums.size(); ++k) {
        textTable->setItem(k + 1, 0, fixed(QStringLiteral("  ") + nums[k] + QStringLiteral("호")));
        // value(k) gives an empty string when texts is shorter than nums, so every room still gets
        // an editable cell.
        textTable->setItem(k + 1, 1, new QTableWidgetItem(texts.value(k)));
    }
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool RoomTextsDialog::textsFit(const QString& field, int maxBytes) {
    const QStringList all = texts();
    QVector<TypedText> typed;
    int first = -1;
    for (int k = 0; k < all.size(); ++k) {
        const QString num = textTable->item(k + 1, 0) ? textTable->item(k + 1, 0)->text().trimmed() : QString();
        typed.append({num + u' ' + field, all[k], maxBytes, textTable});
        // Every entry in typed names the same widget, the table, so the first refused room is
        // remembered here: index 2 later selects table row 3.
        if (first < 0 && !storedTextRefusal(field, all[k], maxBytes).isEmpty()) first = k;
    }
    if (typedTextsFit(typed)) return true;
    if (first >= 0) textTable->setCurrentCell(first + 1, 1);
    return false;
}

QStringList RoomTextsDialog::texts() const {
    QStringList out;
    // A cell without an item counts as an empty text. Skipping it would move the later rooms up
    // one index and pair them with a neighbour's text.
    for (int r = 1; r < textTable->rowCount(); ++r) out << (textTable->item(r, 1) ? textTable->item(r, 1)->text() : QString());
    return out;
}

// Delegates so that one read serves both the base constructor and the error check in the body.
RoomMemosDialog::RoomMemosDialog(QWidget* owner, RoomList& list) : RoomMemosDialog(owner, list, readMemos(list)) {}

RoomMemosDialog::RoomMemosDialog(QWidget* owner, RoomList& list, const RoomMemoRead& read)
    : RoomTextsDialog(owner, list, QString(48, u' ') + QStringLiteral("메    모") + QStringLiteral("  "), numsOf(read.rows),
                   textsOf(read.rows)) {
    setWindowTitle(QStringLiteral("객실메모"));
    resize(800, 600);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    textTable->setGeometry(8, 8, 784, 540);
    saveButton->setGeometry(600, 558, 90, 30);
    closeButton->setGeometry(700, 558, 90, 30);
    connect(saveButton, &QPushButton::clicked, this, &RoomMemosDialog::saveTexts);
    centreOnScreen(this);
    if (!read.error.isEmpty()) {
        // Saving empty rows would wipe the memos that could not be read.
        saveButton->setEnabled(false);
        showInfo(QStringLiteral("객실메모를 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오. 메모를 지키기 위해 저장은 할 수 없습니다.\n") +
                 read.error);
    }
}

void RoomMemosDialog::saveTexts() {
    // This method is public, so a disabled button alone would not stop a direct call after a
    // failed read.
    if (!saveButton->isEnabled() || !textsFit(QStringLiteral("메모"), RoomMemoBytes)) return;
    if (!saveRoomMemos(list_, texts())) showInfo(QStringLiteral("메모를 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
}

RoomCaptionsDialog::RoomCaptionsDialog(QWidget* owner, RoomList& list)
    : RoomTextsDialog(owner, list, QString(19, u' ') + QStringLiteral("옵션 문자") + QStringLiteral("  "),
                   numsOf(roomCaptionRows(list)), textsOf(roomCaptionRows(list))) {
    setWindowTitle(QStringLiteral("객실 옵션문자 입력"));
    setFixedSize(592, 666);
    textTable->setGeometry(8, 8, 576, 610);
    saveButton->setGeometry(396, 628, 90, 30);
    closeButton->setGeometry(494, 628, 90, 30);
    connect(saveButton, &QPushButton::clicked, this, &RoomCaptionsDialog::saveTexts);
    centreOnScreen(this);
}

void RoomCaptionsDialog::saveTexts() {
    // Every caption fits before any is written: a refusal keeps the grid as typed.
    if (!textsFit(QStringLiteral("옵션 문자"), CaptionMaxBytes)) return;
    const QStringList before = texts();
    const CaptionSave r = saveRoomCaptions(list_, before);
    // refused holds room indexes. The message quotes the text as typed, kept in before, and then
    // the cell is set to the text the save returned for that room.
    for (int k : r.refused) {
        showInfo(QStringLiteral("입력문자 길이가 초과되었습니다.") + QStringLiteral("\n\r") + before[k]);
        textTable->item(k + 1, 1)->setText(r.texts[k]);
        textTable->setFocus();
    }
    if (!r.ok) showInfo(QStringLiteral("옵션문자를 저장하지 못했습니다."));
}
