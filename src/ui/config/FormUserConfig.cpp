/*
 * Edits the business-wide options in three group boxes: name and closing time, overnight settings,
 * and the day-use limit with the record keeping period. The constructor loads the widgets once
 * from ReadUserOptions on the list's Global record. Saving checks the name's length first, then
 * collects the widgets into a new UserOptions and passes it to SaveUserOptions. The dialog stays
 * open afterwards, so a failed save leaves the entries on screen for another try.
 */
#include "ui/config/FormUserConfig.h"
#include "ui/common/EntryHelpers.h"
#include "ui/common/TypedText.h"
#include "core/base/MessageBoxes.h"
#include "core/config/UserOptions.h"
#include "core/rooms/RoomList.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace {
QTimeEdit* timeEdit(QWidget* parent, int x, int y, TDateTime t) {
    auto* e = new QTimeEdit(parent);
    e->setDisplayFormat(QStringLiteral("HH:mm"));
    e->setGeometry(x, y, 90, 24);
    e->setTime(t.time());
    return e;
}
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 110) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 24);
    return l;
}
// Takes only the hour and minute, so seconds held by the edit but hidden by its format are
// dropped: 11:30:45 becomes 11:30.
TDateTime timeOf(const QTimeEdit* e) { return TDateTime::fromTime(e->time().hour(), e->time().minute()); }
}

TForm_UserConfig::TForm_UserConfig(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QStringLiteral("사용자 환경설정"));
    setFixedSize(427, 433);
    const UserOptions o = ReadUserOptions(*list_.Global);

    auto* business = new QGroupBox(this);
    business->setGeometry(10, 8, 407, 90);
    label(business, QStringLiteral("업소이름"), 12, 16);
    edt_CompName = new QLineEdit(o.name, business);
    edt_CompName->setGeometry(130, 16, 260, 24);
    label(business, QStringLiteral("결산기준시간"), 12, 52);
    tp_CloseTime = timeEdit(business, 130, 52, o.closeTime);

    auto* overnight = new QGroupBox(this);
    overnight->setGeometry(10, 106, 407, 126);
    label(overnight, QStringLiteral("숙박지정"), 12, 14);
    chk_AutoSleep = new QCheckBox(QStringLiteral("설정된 시간에 자동 숙박지정"), overnight);
    chk_AutoSleep->setGeometry(130, 14, 260, 24);
    chk_AutoSleep->setChecked(o.autoSleep);
    label(overnight, QStringLiteral("숙박시작시간"), 12, 52);
    tp_SleepTime = timeEdit(overnight, 130, 52, o.sleepTime);
    label(overnight, QStringLiteral("대실시작시간"), 12, 88);
    tp_RestTime = timeEdit(overnight, 130, 88, o.restTime);

    auto* keeping = new QGroupBox(this);
    keeping->setGeometry(10, 240, 407, 136);
    label(keeping, QStringLiteral("대실시간오버"), 12, 14);
    SEdt_RestOut = new QSpinBox(keeping);
    SEdt_RestOut->setGeometry(130, 14, 70, 24);
    // The range must come before the value: a spin box starts with 0 to 99 and would cut a stored
    // 200 down to 99. With this range a stored 0 shows as 1.
    SEdt_RestOut->setRange(1, 365);
    SEdt_RestOut->setValue(o.restOutHours);
    label(keeping, QStringLiteral("시간"), 206, 14, 40);
    label(keeping, QStringLiteral("자료저장기간"), 12, 50);
    const char* items[] = {"48시", "일주일", "한달", "일년"};
    // Lays the buttons out two by two: i = 3 lands at x = 130 + 120 = 250 and y = 50 + 30 = 80.
    // Sharing one parent makes them mutually exclusive.
    for (int i = 0; i < 4; ++i) {
        rg_SaveDay[i] = new QRadioButton(QString::fromUtf8(items[i]), keeping);
        rg_SaveDay[i]->setGeometry(130 + (i % 2) * 120, 50 + (i / 2) * 30, 110, 24);
    }
    // The stored item is used directly as an index, so it has to be between 0 and 3.
    rg_SaveDay[o.saveDayItem]->setChecked(true);

    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setGeometry(228, 392, 90, 30);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(326, 392, 90, 30);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_UserConfig::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    CentreOnScreen(this);
}

// Starts from a new UserOptions rather than the stored one, so an option added to the struct needs
// a line here too, or a save would not carry its current setting.
void TForm_UserConfig::btn_SaveClick() {
    UserOptions o;
    o.name = edt_CompName->text();
    // Checked before anything is written, so a name that does not fit leaves all the stored
    // options alone.
    if (!TypedTextsFit({{QStringLiteral("업소이름"), o.name, BusinessNameBytes, edt_CompName}})) return;
    o.closeTime = timeOf(tp_CloseTime);
    o.sleepTime = timeOf(tp_SleepTime);
    o.restTime = timeOf(tp_RestTime);
    o.autoSleep = chk_AutoSleep->isChecked();
    o.restOutHours = SEdt_RestOut->value();
    // Falls back to the stored choice in case no button is checked; the loop replaces it with the
    // checked one.
    o.saveDayItem = ReadUserOptions(*list_.Global).saveDayItem;
    for (int i = 0; i < 4; ++i)
        if (rg_SaveDay[i]->isChecked()) o.saveDayItem = i;
    if (!SaveUserOptions(list_, o)) {
        ShowInfo(QStringLiteral("저장하지 못했습니다. 설정은 바뀌지 않았습니다."));
        return;
    }
    ShowInfo(QStringLiteral("저장되었습니다!"));
}
