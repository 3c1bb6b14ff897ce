// The installer's screen, the options, rates and caption screens, offscreen on
// real database files, and the installer's new board on the main window.
#include "app/DeskApplication.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/Session.h"
#include "support/NamedChild.h"
#include "support/RoomFixture.h"
#include "ui/board/RoomTile.h"
#include "ui/config/BackupDialog.h"
#include "ui/config/BoardLayoutDialog.h"
#include "ui/config/RoomRatesDialog.h"
#include "ui/config/RoomTextsDialog.h"
#include "ui/config/UserOptionsDialog.h"
#include "ui/shell/MainWindow.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Drives the configuration dialogs by setting their widgets and calling their methods directly,
// then checks what was told, what the database holds and what the room list or settings in memory
// hold. For the board layout, typeNumber and layOut play the installer: a layout is generated
// first, then numbers are typed into its tiles, then it is saved. Settings are loaded again before
// they are compared, so that stored values are seen and not those left in memory. The main window
// test gives up the fixture's own room list first, because the desk opens the same data folder
// itself.
struct Buttons {
    bool create, save, load, saveas, init;
    bool operator==(const Buttons&) const = default;
};
// Fills the struct by position, in the order the expected values below are written: saveas stands
// for saveNumbersButton and init for wipeButton.
Buttons buttonsOf(const BoardLayoutDialog& f) {
    return {f.createButton->isEnabled(), f.saveButton->isEnabled(), f.loadButton->isEnabled(), f.saveNumbersButton->isEnabled(),
            f.wipeButton->isEnabled()};
}

// Types a room number and leaves the edit, as the installer does.
void typeNumber(BoardLayoutDialog& f, int k, const QString& num) {
    f.numEdits[k]->setText(num);
    // setText alone doesn't count as leaving the edit. The focus-out event does, and on it the
    // dialog gives the room its signal number. sendEvent delivers it before returning, so the
    // number can be read at once, and no window has to be shown or hold the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(f.numEdits[k], &out);
}

// Generates a layout of 90-pixel tiles and types rooms 301… into the first n.
void layOut(BoardLayoutDialog& f, int n) {
    // The size has to be chosen before the board is created, as the combo is locked afterwards.
    f.sizeCombo->setCurrentText(QStringLiteral("90"));
    f.createBoard();
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_GE(f.tiles.size(), n);
    // Tile 0 becomes room 301 and tile 29 room 330.
    for (int k = 0; k < n; ++k) typeNumber(f, k, QString::number(301 + k));
}
}

// Walks the dialog through its states. Without a layout one can create or load; a generated one
// can be saved or wiped; a saved one can only be wiped. A dialog opened on stored rooms offers
// saving the numbers and wiping.
TEST(FormConfig, ButtonStatesFollowTheLayout) {
    RoomFixture empty(0);
    BoardLayoutDialog f(nullptr, *empty.list);
    EXPECT_EQ(buttonsOf(f), (Buttons{true, false, true, false, false}));
    layOut(f, 2);
    EXPECT_EQ(buttonsOf(f), (Buttons{false, true, false, false, true}));
    EXPECT_FALSE(f.sizeCombo->isEnabled());
    f.saveEntry();
    EXPECT_EQ(buttonsOf(f), (Buttons{false, false, false, false, true}));

    RoomFixture three(3);
    BoardLayoutDialog g(nullptr, *three.list);
    EXPECT_EQ(buttonsOf(g), (Buttons{false, false, false, true, true}));
    ASSERT_EQ(g.tiles.size(), 3);
    // Index 1 is the second tile: room 102, on signal 2.
    EXPECT_EQ(g.numEdits[1]->text(), QStringLiteral("102"));
    EXPECT_EQ(g.signalEdits[1]->text(), QStringLiteral("2"));
}

// Signals follow the order in which the edits are left, not the place of the tiles: the third tile
// is typed first and gets 1, the first tile gets 2, the second gets 3.
TEST(FormConfig, NumbersTypedOutOfOrderGetSignalsInTypingOrder) {
    RoomFixture empty(0);
    BoardLayoutDialog f(nullptr, *empty.list);
    f.sizeCombo->setCurrentText(QStringLiteral("120"));
    f.createBoard();
    ASSERT_GE(f.tiles.size(), 3);
    typeNumber(f, 2, QStringLiteral("103"));
    typeNumber(f, 0, QStringLiteral("101"));
    typeNumber(f, 1, QStringLiteral("102"));
    EXPECT_EQ(f.signalEdits[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(f.signalEdits[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(f.signalEdits[1]->text(), QStringLiteral("3"));
    // No generated tile stands where the tool windows and the status list float.
    for (QFrame* tile : f.tiles) EXPECT_GE(tile->x(), 161);
}

TEST(FormConfig, RefusedSaveSaysWhyAndWritesNothing) {
    RoomFixture empty(0);
    BoardLayoutDialog f(nullptr, *empty.list);
    layOut(f, 3);
    // Leaving the edits gave the rooms signals 1, 2 and 3, so this makes a pair that collides
    // while room 302 stays valid.
    f.signalEdits[2]->setText(QStringLiteral("1")); // the same as room 301
    f.saveEntry();
    ASSERT_EQ(empty.messages.infos.size(), 1);
    EXPECT_TRUE(empty.messages.infos[0].contains(QStringLiteral("301호와 303호")));
    // The state doesn't move on, so the layout can be corrected and saved again. None of the three
    // rooms is in the table, not even the valid one: the check comes before the first write.
    EXPECT_EQ(f.state(), BoardLayoutDialog::State::Generated);
    EXPECT_EQ(empty.count("RConfig"), 0);
}

TEST(FormConfig, WipeAsksFirstAndCopyIsRefusedAfterItsFirstSuccess) {
    RoomFixture source(2);
    // The name is taken while the database is open; the file is closed before it serves as the
    // source of the copy.
    const QString file = source.list->db().name();
    source.list->db().close();

    RoomFixture three(3);
    // Makes the recorder answer no to the confirmation, so the first wipe must stop there.
    three.messages.answer = false;
    {
        BoardLayoutDialog f(nullptr, *three.list);
        f.wipeBoard();
        EXPECT_EQ(three.messages.confirms.size(), 1);
        EXPECT_EQ(three.count("RConfig"), 3); // cancelled: nothing deleted
        three.messages.answer = true;
        f.wipeBoard();
        EXPECT_EQ(three.count("RConfig"), 0);
        EXPECT_EQ(three.list->count(), 0);
        EXPECT_EQ(f.state(), BoardLayoutDialog::State::NoLayout);

        ConfigHooks hooks;
        // Stands in for the file chooser, which would otherwise wait for a person.
        hooks.chooseFile = [file] { return file; };
        BoardLayoutDialog g(nullptr, *three.list, hooks);
        g.loadBoard();
        EXPECT_EQ(three.list->count(), 2);
        EXPECT_EQ(g.state(), BoardLayoutDialog::State::Copied);
        // After one successful copy the button is off, so a second copy can't be laid over the
        // first.
        EXPECT_FALSE(g.loadButton->isEnabled());
        EXPECT_EQ(g.tiles.size(), 2);
    }
}

TEST(FormConfig, ClosingStoresThePortAndTheDocking) {
    RoomFixture b(1);
    int laidOut = 0;
    ConfigHooks hooks;
    // Counts the calls, to see that closing places the tool windows once and no more.
    hooks.layOutToolWindows = [&] { ++laidOut; };
    BoardLayoutDialog f(nullptr, *b.list, hooks);
    f.secondPortRadio->setChecked(true);
    f.optionCheck->setChecked(true);
    f.timeCheck->setChecked(false);
    // No save is called: closing the dialog is itself what stores the port and the docking.
    f.reject();
    EXPECT_EQ(laidOut, 1);
    b.list->settingsStore().load();
    EXPECT_EQ(b.list->settingsRecord->serialPort, QStringLiteral("COM2"));
    // The ticked optionCheck and the unticked timeCheck come back as 1 and 2 in these two fields,
    // so neither is stored as 0.
    EXPECT_EQ(b.list->settingsRecord->timeWidth, 1);
    EXPECT_EQ(b.list->settingsRecord->timeHeight, 2);
}

TEST(FormConfig, ANewBoardOfThirtyRoomsShowsOnTheMainWindow) {
    RoomFixture rooms(0);
    LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
    // The port leads to a path that doesn't exist, so the test talks to no real device.
    LocalSettings::setValue(QStringLiteral("serial/COM1"), QStringLiteral("/nonexistent/ttyS0"));
    // Releases the fixture's room list and its hold on the database before the desk opens the same
    // folder. The fixture itself stays, as it still provides that folder.
    rooms.list.reset();
    QDir(rooms.fresh.dir()).mkpath(QStringLiteral("wave"));
    {
        // The inner block ends the dialog and the desk before the fixture is destroyed.
        DeskApplication desk(Session{true, rooms.fresh.dir()});
        MainWindow& window = desk.mainWindow();
        desk.startLocal();
        window.resize(1280, 900);
        ASSERT_EQ(window.roomList()->count(), 0);
        int saved = 0;
        ConfigHooks hooks;
        hooks.roomsSaved = [&](int n) { saved = n; };
        // The dialog works on the window's own room list, which is why the new tiles appear
        // without a restart.
        BoardLayoutDialog f(&window, *window.roomList(), hooks);
        layOut(f, 30);
        f.saveEntry();
        EXPECT_EQ(saved, 30);
        EXPECT_EQ(window.roomList()->count(), 30);
        EXPECT_EQ(named<QWidget>(window, "workArea")->findChildren<RoomTile*>().size(), 30);
        // roomAt counts from 0, so the thirtieth room is 301 + 29 = 330.
        EXPECT_EQ(window.roomList()->roomAt(29)->roomNumber, QStringLiteral("330"));
    }
}

TEST(FormMoney, SavesTheGridAndSaysSoOnlyWhenItWasWritten) {
    RoomFixture b(2);
    RoomRatesDialog f(nullptr, *b.list);
    ASSERT_EQ(f.rateTable->rowCount(), 2);
    EXPECT_EQ(f.rateTable->item(1, 0)->text(), QStringLiteral("102"));
    // Grid rows count from 0 and RIndex from 1: row 1 is RIndex 2. Column 1 is stored as Rest and
    // column 3 as Sleep.
    f.rateTable->item(1, 1)->setText(QStringLiteral("35000"));
    f.rateTable->item(0, 3)->setText(QString()); // an empty cell is 0
    f.saturdayCheck->setChecked(true);
    f.saveEntry();
    EXPECT_EQ(b.messages.infos, QStringList{QStringLiteral("저장되었습니다!")});
    EXPECT_EQ(b.scalar("Select Rest From RMoney Where RIndex = 2"), 35000);
    EXPECT_EQ(b.scalar("Select Sleep From RMoney Where RIndex = 1"), 0);
    EXPECT_EQ(b.scalar("Select Sat From RGlobal"), 1);

    // The screen itself accepts 1,000,000, its highest rate, so with this constraint the refusal
    // comes from the database. That tests the path where the typed values are fine but the write
    // fails.
    b.list->db().write("Alter Table RMoney Add Constraint RestBelowAMillion Check (Rest < 1000000)");
    f.rateTable->item(0, 1)->setText(QStringLiteral("1000000"));
    f.saveEntry();
    EXPECT_EQ(b.messages.infos.size(), 2);
    EXPECT_FALSE(b.messages.infos.last().contains(QStringLiteral("저장되었습니다!")));
}

TEST(FormRCaption, ALongCaptionIsRefusedAsTypedAndNoRoomIsSavedUntilItIsShortened) {
    RoomFixture b(2);
    RoomCaptionsDialog f(nullptr, *b.list);
    // Two rooms make three rows: the rooms start at row 1, so room 102 is in row 2.
    ASSERT_EQ(f.textTable->rowCount(), 3);
    EXPECT_EQ(f.textTable->item(2, 0)->text(), QStringLiteral("  102호"));
    // 29 characters but 30 bytes: 28 for the letters and 2 for the Hangul. A check that counted
    // characters would let it through.
    const QString tooLong = QString(28, u'a') + QStringLiteral("한");
    f.textTable->item(1, 1)->setText(tooLong);
    f.textTable->item(2, 1)->setText(QStringLiteral("월풀"));
    f.saveTexts();
    ASSERT_EQ(b.messages.infos.size(), 1);
    EXPECT_TRUE(b.messages.infos[0].startsWith(QStringLiteral("「101호 옵션 문자」은(는) 29바이트(한글 14자)까지 저장할 수 있습니다. 입력한 글은 30바이트입니다.")))
        << qPrintable(b.messages.infos[0]);
    EXPECT_EQ(f.textTable->item(1, 1)->text(), tooLong);
    // The cursor is moved to the refused caption, and the caption of room 102, though valid, is
    // held back with it.
    EXPECT_EQ(f.textTable->currentRow(), 1);
    EXPECT_EQ(b.room(2).tileCaption, QString());
    // Only the long caption is typed again; 월풀 is still in the table from before and is saved with
    // it this time.
    f.textTable->item(1, 1)->setText(QString(28, u'a'));
    f.saveTexts();
    EXPECT_EQ(b.room(1).tileCaption, QString(28, u'a'));
    EXPECT_EQ(b.room(2).tileCaption, QStringLiteral("월풀"));
}

TEST(FormMoney, RatesAreReadAsTheGridShowsThemAndWrongOnesAreRefusedWithNothingSaved) {
    const struct {
        const char* typed;
        int stored;          // -1: refused
        const char* because; // part of the refusal
    } cases[] = {
        {"45,000", 45000, ""},
        {"45000", 45000, ""},
        {" 1,000,000 ", 1000000, ""},
        {"", 0, ""},
        {"-5000", -1, "-5,000원, 요금은 0보다 작을 수 없습니다."},
        {"1000001", -1, "1,000,001원, 1,000,000원보다 큰 요금은 받을 수 없습니다."},
        {"4294967296", -1, "4,294,967,296원, 1,000,000원보다 큰"},
        {"4만원", -1, "\"4만원\"은(는) 숫자가 아닙니다."},
        {"45.000", -1, "\"45.000\"은(는) 숫자가 아닙니다."},
    };
    // The number 4294967296 is 2 to the power of 32: cut to 32 bits it would be 0 and pass as a
    // valid rate, so the range must be checked on a wider value. 1,000,000 is the last rate
    // accepted and 1,000,001 the first refused.
    for (const auto& c : cases) {
        RoomFixture b(2);
        RoomRatesDialog f(nullptr, *b.list);
        f.rateTable->item(1, 3)->setText(QString::fromUtf8(c.typed)); // 102호 숙박
        f.saveEntry();
        ASSERT_EQ(b.messages.infos.size(), 1) << c.typed;
        const QString told = b.messages.infos[0];
        if (c.stored >= 0) {
            EXPECT_EQ(told, QStringLiteral("저장되었습니다!")) << c.typed;
            EXPECT_EQ(b.scalar("Select Sleep From RMoney Where RIndex = 2"), c.stored) << c.typed;
            EXPECT_EQ(b.room(2).overnightWeekdayRate, c.stored) << c.typed;
            continue;
        }
        EXPECT_TRUE(told.contains(QStringLiteral("102호 숙박: ") + QString::fromUtf8(c.because))) << qPrintable(told);
        EXPECT_FALSE(told.contains(QStringLiteral("저장되었습니다!")));
        // 40000 is the rate the fixture starts with. The database and the room in memory must both
        // still have it, or the board would charge by a rate that was never stored.
        EXPECT_EQ(b.scalar("Select Sleep From RMoney Where RIndex = 2"), 40000) << c.typed;
        EXPECT_EQ(b.room(2).overnightWeekdayRate, 40000) << c.typed;
        EXPECT_EQ(f.rateTable->item(1, 3)->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(f.rateTable->currentRow(), 1);
        EXPECT_EQ(f.rateTable->currentColumn(), 3);
    }
}

TEST(FormUserConfig, ShowsAndSavesTheOptions) {
    RoomFixture b(1);
    b.list->db().write("Update RGlobal Set SaveDay=31, RestOut=120");
    // The row was changed behind the settings store's back, so it is loaded again before the
    // dialog reads the options.
    b.list->settingsStore().load();
    UserOptionsDialog f(nullptr, *b.list);
    // The position of a radio button is not the number of days: the third stands for 31, and the
    // first, chosen below, is stored as 2.
    EXPECT_TRUE(f.keepingGroup[2]->isChecked());
    // RestOut 120 shows as 2, so one step of the spin box is worth 60 in the column.
    EXPECT_EQ(f.dayUseLimitSpin->value(), 2);
    f.businessNameEdit->setText(QStringLiteral("바다 모텔"));
    f.keepingGroup[0]->setChecked(true);
    f.saveEntry();
    EXPECT_EQ(b.messages.infos, QStringList{QStringLiteral("저장되었습니다!")});
    b.list->settingsStore().load();
    EXPECT_EQ(b.list->settingsRecord->businessName, QStringLiteral("바다 모텔"));
    EXPECT_EQ(b.list->settingsRecord->keepingDays, 2);
}

TEST(FormBackup, ShowsTheEnginesLinesAndWhereTheBackupWent) {
    RoomFixture b(2);
    BackupDialog f(nullptr, *b.list);
    f.show();
    // run() returns when the backup is over, so file, lines and result label can be checked right
    // away.
    const BackupOutcome r = f.run();
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    EXPECT_TRUE(QFile::exists(r.file));
    EXPECT_TRUE(r.file.startsWith(b.fresh.dir() + "data/backup/"));
    EXPECT_GT(f.lineList->count(), 5);
    EXPECT_EQ(f.resultLabel->text(), r.message);
    EXPECT_TRUE(f.closeButton->isEnabled());
}

TEST(FormBackup, AFailedBackupIsSaidInRed) {
    RoomFixture b(1);
    // With a plain file of that name in the way the folder can't be created, which makes the
    // backup fail on any machine.
    QFile blocker(b.fresh.dir() + "data/backup"); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    BackupDialog f(nullptr, *b.list);
    const BackupOutcome r = f.run();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(f.resultLabel->text().startsWith(QStringLiteral("백업 실패")));
    EXPECT_TRUE(f.resultLabel->styleSheet().contains(QLatin1String("red")));
}
