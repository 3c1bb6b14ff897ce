/*
 * Builds and places a tool window whose eight exclusive radio choices and three check boxes show
 * and change settings in the RoomList's record. Values reach the widgets through
 * refreshFromSettings, and clicks go the other way, through the slot methods to OptionSwitches.
 * Both directions rely on a radio button's id being its view option number. layOut chooses between
 * a bar and a small floating window by the docking flag and sets fixed pixel positions, so it has
 * to run again when that flag changes. The RoomList is held by reference and must outlive the
 * window.
 */
#include "ui/shell/OptionsPanel.h"
#include "core/board/OptionSwitches.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

namespace {
// Floating, the window is a tool window of 112 x 220 with its caption.
constexpr int ToolCaptionHeight = 22;
// Eight items take 8 * 89 = 712 pixels, which leaves the voice box at 720 clear of them.
constexpr int DockedItemWidth = 89;

// The order is part of the stored setting: an entry's position becomes its button id and the
// number passed to setViewOption. Reordering would give saved values another meaning.
const char* const ItemTexts[] = {"표시안함", "문자표시", "차량번호", "입실인원",
                                 "입금합계", "후불금액", "숙박요금", "대실요금"};
}

OptionsPanel::OptionsPanel(RoomList& list, QWidget* owner) : QWidget(owner, Qt::Tool), list_(list) {
    setWindowTitle(QStringLiteral("선택창"));
    setAutoFillBackground(true);
    // The selector names the class, so the navy background is not inherited by the child buttons.
    setStyleSheet(QStringLiteral("OptionsPanel { background:#344972; }"));
    viewOptionGroup = new QWidget(this);
    viewOptionGroup->setToolTip(QStringLiteral("객실 표시문자를 선택..."));
    group_ = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(ItemTexts[i]), viewOptionGroup);
        group_->addButton(item, i);
        viewOptionItems << item;
    }
    voiceCheck = new QCheckBox(QStringLiteral("음성"), this);
    melodyCheck = new QCheckBox(QStringLiteral("멜로디"), this);
    overnightPriorityCheck = new QCheckBox(QStringLiteral("숙박우선"), this);
    // White words on the navy panel, and dark marks in the white boxes: a
    // text colour from a style sheet would paint the marks white as well.
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(12);
    QList<QAbstractButton*> items(viewOptionItems.cbegin(), viewOptionItems.cend());
    items << voiceCheck << melodyCheck << overnightPriorityCheck;
    for (QAbstractButton* b : items) {
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::ButtonText, Qt::white);
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, QColor(0x1A, 0x2A, 0x4A));
        b->setPalette(p);
        b->setFont(bold);
    }

    // Only the user's clicks store anything; a refresh from the settings does not.
    connect(group_, &QButtonGroup::idClicked, this, &OptionsPanel::viewOptionChosen);
    connect(voiceCheck, &QCheckBox::clicked, this, &OptionsPanel::voiceToggled);
    connect(melodyCheck, &QCheckBox::clicked, this, &OptionsPanel::melodyToggled);
    connect(overnightPriorityCheck, &QCheckBox::clicked, this, &OptionsPanel::overnightPriorityToggled);

    layOut();
    refreshFromSettings();
}

// Read from the record at each call and not cached, but the window keeps its old shape until
// layOut runs.
bool OptionsPanel::docked() const {
    return isFlagOn(list_.settingsRecord->timeWidth);
}

// Gives 0 to 7, or -1 when no item is checked.
int OptionsPanel::itemIndex() const {
    return group_->checkedId();
}

// Sets the window flags first and the geometry after, then shows the window again if it was
// visible. A window not yet shown stays hidden, so the constructor can call this.
void OptionsPanel::layOut() {
    const bool wasVisible = isVisible();
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen the bar is sized for 1024 x 768.
    const QRect screen = s ? s->geometry() : QRect(0, 0, 1024, 768);
    const SettingsRecord& g = *list_.settingsRecord;
    if (docked()) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // Just under the main window's top bar.
        setGeometry(screen.x() + 1, screen.y() + 36, screen.width() - 1, 22);
        viewOptionGroup->setGeometry(0, 0, 8 * DockedItemWidth, 22);
        // Item 1 starts at 4 + 89 = 93 and is 87 wide, ending 2 pixels before item 2 at 182.
        for (int i = 0; i < viewOptionItems.size(); ++i)
            viewOptionItems[i]->setGeometry(4 + i * DockedItemWidth, 2, DockedItemWidth - 2, 18);
        voiceCheck->setGeometry(720, 2, 58, 18);
        melodyCheck->setGeometry(780, 2, 73, 18);
        overnightPriorityCheck->setGeometry(855, 2, 85, 18);
    } else {
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        // The caption's 22 pixels are taken off, leaving 198 inside; the lowest check box ends at
        // 178 + 18 = 196.
        resize(112, 220 - ToolCaptionHeight);
        // The stored position matters only here; the docked bar takes its place from the screen.
        move(g.optionLeft, g.optionTop);
        viewOptionGroup->setGeometry(0, 0, 112, 140);
        // The last item starts at 4 + 7 * 17 = 123 and ends at 140, exactly the group's height.
        for (int i = 0; i < viewOptionItems.size(); ++i) viewOptionItems[i]->setGeometry(8, 4 + i * 17, 100, 17);
        voiceCheck->setGeometry(12, 142, 96, 18);
        melodyCheck->setGeometry(12, 160, 96, 18);
        overnightPriorityCheck->setGeometry(12, 178, 96, 18);
    }
    // Changing the window flags hides a shown window.
    if (wasVisible) show();
}

// Copies the record into the widgets. setChecked emits neither clicked nor idClicked, so the slots
// that store are not reached.
void OptionsPanel::refreshFromSettings() {
    const SettingsRecord& g = *list_.settingsRecord;
    if (QAbstractButton* item = group_->button(g.viewOption)) {
        item->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // A value outside the list leaves no item chosen.
        group_->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted around this call and restored for the next click.
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    voiceCheck->setChecked(isFlagOn(g.voiceSwitch));
    melodyCheck->setChecked(isFlagOn(g.melodySwitch));
    overnightPriorityCheck->setChecked(isFlagOn(g.overnightPriority));
}

// The position is the clicked button's id, 0 to 7.
void OptionsPanel::viewOptionChosen(int position) {
    OptionSwitches::setViewOption(list_, position);
}

// By the time clicked arrives the box has already changed, so isChecked gives the new state; the
// two slots below rely on the same.
void OptionsPanel::voiceToggled() {
    OptionSwitches::setVoice(list_, voiceCheck->isChecked());
}

void OptionsPanel::melodyToggled() {
    OptionSwitches::setMelody(list_, melodyCheck->isChecked());
}

void OptionsPanel::overnightPriorityToggled() {
    OptionSwitches::setOvernightPriority(list_, overnightPriorityCheck->isChecked());
}

void OptionsPanel::closeEvent(QCloseEvent* event) {
    // The window lives as long as the board; the user cannot close it.
    event->ignore();
}
