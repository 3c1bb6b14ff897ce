/*
 * Shows eight exclusive view choices and three switches in a tool window and passes the user's
 * changes on to OptionSwitches. RefreshFromSettings fills the widgets from the room list's Global
 * record, while the click methods carry changes back with the list as their target. LayOut reads
 * the docking flag and arranges the same widgets either as one row or as a column, all at fixed
 * pixel positions. The constructor runs both once, LayOut first. The room list is kept by
 * reference, so it has to outlive the window.
 */
#include "ui/shell/ToolOption.h"
#include "core/rooms/OptionSwitches.h"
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
// The row of eight ends at 712, short of chk_Voice at 720; a wider item means moving the three
// check boxes too.
constexpr int DockedItemWidth = 89;

// Index, button id and ViewOpt value are one and the same number, so new texts can be put in place
// but the order must stay.
const char* const ItemTexts[] = {"표시안함", "문자표시", "차량번호", "입실인원",
                                 "입금합계", "후불금액", "숙박요금", "대실요금"};
}

TTool_Option::TTool_Option(TRoomList& list, QWidget* owner) : QWidget(owner, Qt::Tool), list_(list) {
    setWindowTitle(QStringLiteral("선택창"));
    setAutoFillBackground(true);
    // Limited to this class by its selector, so the buttons keep the colours from the palettes set
    // below.
    setStyleSheet(QStringLiteral("TTool_Option { background:#344972; }"));
    rg_Option = new QWidget(this);
    rg_Option->setToolTip(QStringLiteral("객실 표시문자를 선택..."));
    group_ = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(ItemTexts[i]), rg_Option);
        // The explicit id makes checkedId, button(ViewOpt) and idClicked all speak in positions 0
        // to 7.
        group_->addButton(item, i);
        rg_OptionItems << item;
    }
    chk_Voice = new QCheckBox(QStringLiteral("음성"), this);
    chk_Melody = new QCheckBox(QStringLiteral("멜로디"), this);
    chk_SPriority = new QCheckBox(QStringLiteral("숙박우선"), this);
    // White words on the navy panel, and dark marks in the white boxes: a
    // text colour from a style sheet would paint the marks white as well.
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(12);
    QList<QAbstractButton*> items(rg_OptionItems.cbegin(), rg_OptionItems.cend());
    items << chk_Voice << chk_Melody << chk_SPriority;
    for (QAbstractButton* b : items) {
        // Works on a copy of the button's own palette, so roles not named here keep their values.
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::ButtonText, Qt::white);
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, QColor(0x1A, 0x2A, 0x4A));
        b->setPalette(p);
        b->setFont(bold);
    }

    // Only the user's clicks store anything; a refresh from the settings does not.
    connect(group_, &QButtonGroup::idClicked, this, &TTool_Option::rg_OptionClick);
    connect(chk_Voice, &QCheckBox::clicked, this, &TTool_Option::chk_VoiceClick);
    connect(chk_Melody, &QCheckBox::clicked, this, &TTool_Option::chk_MelodyClick);
    connect(chk_SPriority, &QCheckBox::clicked, this, &TTool_Option::chk_SPriorityClick);

    // Needs the buttons created above, since it sets their geometry. Neither this call nor the
    // refresh emits a click, so opening the window stores nothing.
    LayOut();
    RefreshFromSettings();
}

// Follows the record directly; after TimeWidth changes, LayOut must be called for the window to
// match.
bool TTool_Option::docked() const {
    return IsFlagOn(list_.Global->TimeWidth);
}

// Returns -1 when RefreshFromSettings found a ViewOpt without a button.
int TTool_Option::ItemIndex() const {
    return group_->checkedId();
}

// Can be called again at any time to switch between the two shapes. Visibility is noted before the
// flags change, because afterwards it can no longer be read from the window.
void TTool_Option::LayOut() {
    const bool wasVisible = isVisible();
    const QScreen* s = QGuiApplication::primaryScreen();
    // The fallback size serves when Qt reports no primary screen.
    const QRect screen = s ? s->geometry() : QRect(0, 0, 1024, 768);
    const TGlobal& g = *list_.Global;
    if (docked()) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // Just under the main window's top bar.
        setGeometry(screen.x() + 1, screen.y() + 36, screen.width() - 1, 22);
        rg_Option->setGeometry(0, 0, 8 * DockedItemWidth, 22);
        // Steps of 89 with a width of 87 leave 2 pixels between items: item 0 covers 4 to 90 and
        // item 1 starts at 93.
        for (int i = 0; i < rg_OptionItems.size(); ++i)
            rg_OptionItems[i]->setGeometry(4 + i * DockedItemWidth, 2, DockedItemWidth - 2, 18);
        chk_Voice->setGeometry(720, 2, 58, 18);
        chk_Melody->setGeometry(780, 2, 73, 18);
        chk_SPriority->setGeometry(855, 2, 85, 18);
    } else {
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        // resize sets the inside without the frame, so 220 - 22 = 198 leaves room for the caption.
        resize(112, 220 - ToolCaptionHeight);
        move(g.OptionLeft, g.OptionTop);
        rg_Option->setGeometry(0, 0, 112, 140);
        // Eight rows of 17 from y 4 end at 140, and chk_Voice follows at 142.
        for (int i = 0; i < rg_OptionItems.size(); ++i) rg_OptionItems[i]->setGeometry(8, 4 + i * 17, 100, 17);
        chk_Voice->setGeometry(12, 142, 96, 18);
        chk_Melody->setGeometry(12, 160, 96, 18);
        chk_SPriority->setGeometry(12, 178, 96, 18);
    }
    // Changing the window flags hides a shown window.
    if (wasVisible) show();
}

// Safe to repeat after a settings change, as setting the checks from code does not trigger the
// click methods.
void TTool_Option::RefreshFromSettings() {
    const TGlobal& g = *list_.Global;
    if (QAbstractButton* item = group_->button(g.ViewOpt)) {
        item->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // A value outside the list leaves no item chosen.
        group_->setExclusive(false);
        // Unchecking works only while the group is not exclusive; turning exclusivity back on
        // keeps later clicks to one choice.
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    chk_Voice->setChecked(IsFlagOn(g.Voice));
    chk_Melody->setChecked(IsFlagOn(g.Melody));
    chk_SPriority->setChecked(IsFlagOn(g.SPriority));
}

// Receives the button id from idClicked and hands it on unchanged as the view option.
void TTool_Option::rg_OptionClick(int position) {
    OptionSwitches::SetViewOption(list_, position);
}

// Reads the box after the click has switched it, so the value passed on is the new one.
void TTool_Option::chk_VoiceClick() {
    OptionSwitches::SetVoice(list_, chk_Voice->isChecked());
}

void TTool_Option::chk_MelodyClick() {
    OptionSwitches::SetMelody(list_, chk_Melody->isChecked());
}

void TTool_Option::chk_SPriorityClick() {
    OptionSwitches::SetOvernightPriority(list_, chk_SPriority->isChecked());
}

void TTool_Option::closeEvent(QCloseEvent* event) {
    // The window lives as long as the board; the user cannot close it.
    event->ignore();
}
