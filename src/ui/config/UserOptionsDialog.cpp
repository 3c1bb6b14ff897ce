/*
 * Shows the stored user options in three group boxes and writes them back as one set. The
 * constructor reads the options through the room list's settings record and fills the widgets;
 * saveEntry collects the widgets into a new UserOptions, checks the length of the business name
 * and passes the whole set to saveUserOptions. The dialog stays open after a save, whether it
 * worked or not, and closes through its close button.
 */
#include "ui/config/UserOptionsDialog.h"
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
QTimeEdit* timeEdit(QWidget* parent, int x, int y, DateTime t) {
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
// Takes only the hour and minute, the two parts the edit displays, so hidden seconds from the
// loaded value are not carried into the saved options.
DateTime timeOf(const QTimeEdit* e) { return DateTime::fromTime(e->time().hour(), e->time().minute()); }
}

UserOptionsDialog::UserOptionsDialog(QWidget* owner, RoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QStringLiteral("사용자 환경설정"));
    setFixedSize(427, 433);
    const UserOptions o = readUserOptions(*list_.settingsRecord);

    auto* business = new QGroupBox(this);
    business->setGeometry(10, 8, 407, 90);
    label(business, QStringLiteral("업소이름"), 12, 16);
    businessNameEdit = new QLineEdit(o.name, business);
    businessNameEdit->setGeometry(130, 16, 260, 24);
    label(business, QStringLiteral("결산기준시간"), 12, 52);
    closingTimeEdit = timeEdit(business, 130, 52, o.closeTime);

    auto* overnight = new QGroupBox(this);
    overnight->setGeometry(10, 106, 407, 126);
    label(overnight, QStringLiteral("숙박지정"), 12, 14);
    autoOvernightCheck = new QCheckBox(QStringLiteral("설정된 시간에 자동 숙박지정"), overnight);
    autoOvernightCheck->setGeometry(130, 14, 260, 24);
    autoOvernightCheck->setChecked(o.autoSleep);
    label(overnight, QStringLiteral("숙박시작시간"), 12, 52);
    overnightTimeEdit = timeEdit(overnight, 130, 52, o.sleepTime);
    label(overnight, QStringLiteral("대실시작시간"), 12, 88);
    dayUseTimeEdit = timeEdit(overnight, 130, 88, o.restTime);

    auto* keeping = new QGroupBox(this);
    keeping->setGeometry(10, 240, 407, 136);
    label(keeping, QStringLiteral("대실시간오버"), 12, 14);
    dayUseLimitSpin = new QSpinBox(keeping);
    dayUseLimitSpin->setGeometry(130, 14, 70, 24);
    // The range has to come before the value: a new spin box stops at 99, so a stored 120 would be
    // cut down. A stored value outside 1 to 365 is shown as the nearest limit, and the next save
    // writes that limit.
    dayUseLimitSpin->setRange(1, 365);
    dayUseLimitSpin->setValue(o.restOutHours);
    label(keeping, QStringLiteral("시간"), 206, 14, 40);
    label(keeping, QStringLiteral("자료저장기간"), 12, 50);
    const char* items[] = {"48시", "일주일", "한달", "일년"};
    for (int i = 0; i < 4; ++i) {
        keepingGroup[i] = new QRadioButton(QString::fromUtf8(items[i]), keeping);
        // Fills a grid of two columns, row by row: i = 3 lands at x = 130 + 120 = 250 and y = 50 +
        // 30 = 80. The shared parent box makes the four buttons exclusive.
        keepingGroup[i]->setGeometry(130 + (i % 2) * 120, 50 + (i / 2) * 30, 110, 24);
    }
    // The stored choice is used directly as an index into four buttons, so it has to be 0 to 3.
    keepingGroup[o.saveDayItem]->setChecked(true);

    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setGeometry(228, 392, 90, 30);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(326, 392, 90, 30);
    connect(saveButton, &QPushButton::clicked, this, &UserOptionsDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    centreOnScreen(this);
}

void UserOptionsDialog::saveEntry() {
    UserOptions o;
    o.name = businessNameEdit->text();
    // Checked before anything is written, so a name that does not fit leaves all stored options as
    // they were.
    if (!typedTextsFit({{QStringLiteral("업소이름"), o.name, BusinessNameBytes, businessNameEdit}})) return;
    o.closeTime = timeOf(closingTimeEdit);
    o.sleepTime = timeOf(overnightTimeEdit);
    o.restTime = timeOf(dayUseTimeEdit);
    o.autoSleep = autoOvernightCheck->isChecked();
    o.restOutHours = dayUseLimitSpin->value();
    // Starts from the stored choice, which stays in force if no button is checked; otherwise the
    // checked button's index replaces it.
    o.saveDayItem = readUserOptions(*list_.settingsRecord).saveDayItem;
    for (int i = 0; i < 4; ++i)
        if (keepingGroup[i]->isChecked()) o.saveDayItem = i;
    if (!saveUserOptions(list_, o)) {
        showInfo(QStringLiteral("저장하지 못했습니다. 설정은 바뀌지 않았습니다."));
        return;
    }
    showInfo(QStringLiteral("저장되었습니다!"));
}
