// Room tiles on a real database, drawn offscreen: layout by size, band
// pixels, label texts, marking, blinking, the caption and what the clicks do.
#include "core/board/RoomMenu.h"
#include "ui/board/TileDoorPictures.h"
#include "ui/board/TileLabel.h"
#include "core/board/TileLayout.h"
#include "ui/board/RoomTile.h"
#include "core/settings/Session.h"
#include "support/RoomFixture.h"
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace RoomDisplay;

namespace {
// The session of every board here, and its mode for one test.
Session boardSession;
// Puts the shared boardSession into local or remote mode for one test. The destructor restores the
// old mode even when an ASSERT leaves the test early, so no mode leaks into the next test.
struct ModeScope {
    // The initializer list reads the old mode before the body overwrites it; the other way round
    // the destructor would restore the new value.
    explicit ModeScope(bool local) : saved(boardSession.localMode) { boardSession.localMode = local; }
    ~ModeScope() { boardSession.localMode = saved; }
    bool saved;
};

// A board with the fixture's rooms as tiles of one size.
struct Board {
    // Settings and door pictures are in place before the tiles are made and laid out, because the
    // layout reads them. Rooms are numbered from 1. The default day-use limit of 180 minutes is
    // what the blinking test counts against.
    explicit Board(int rooms = 1, int size = 160) : f(rooms) {
        f.list->useSession(boardSession);
        f.list->settingsRecord->dayUseLimit = 180;
        f.list->settingsRecord->tileHeightSetting = size; // a reload lays the tiles out again
        f.list->loadDoorImages(size);
        // Each tile has two owners, this vector and its parent widget. That works because a
        // QWidget deleted first removes itself from its parent's children.
        for (int i = 1; i <= rooms; ++i) tiles.push_back(std::make_unique<RoomTile>(f.room(i), *f.list, &work));
        for (auto& t : tiles) t->layOut(size);
        work.resize(1000, 400);
        work.show();
    }
    // Takes the room's one-based number, so tile(1) is tiles[0]. Zero wraps to a huge index and
    // at() throws instead of reading outside the vector.
    RoomTile& tile(int rIndex = 1) { return *tiles.at(size_t(rIndex - 1)); }
    // Changes the room through the fixture, then repaints by hand. Tests that set fields of the
    // room directly have to call repaintTile() or a narrower refresh themselves.
    void put(int status, int inType, int rIndex = 1) {
        f.putInStatus(rIndex, status, inType);
        tile(rIndex).repaintTile();
    }
    // Renders the tile afresh on each call. The coordinates count from the tile's own corner, not
    // from the work widget.
    QColor pixel(int x, int y, int rIndex = 1) { return tile(rIndex).grab().toImage().pixelColor(x, y); }

    // The order of these three members matters. They are destroyed from the last to the first: the
    // tiles go while their parent and their rooms still exist, then the widget, then the fixture
    // with the room list.
    RoomFixture f;
    QWidget work;
    std::vector<std::unique_ptr<RoomTile>> tiles;
};

::testing::AssertionResult near(const QColor& c, Rgb expected, int tolerance = 24) {
    // Compares channel by channel, since the bands are shaded and a sampled pixel is rarely the
    // exact colour. With the default tolerance 0x808080 (128) accepts 104 to 152 in each channel.
    const QColor e = QColor::fromRgb(expected);
    if (std::abs(c.red() - e.red()) <= tolerance && std::abs(c.green() - e.green()) <= tolerance &&
        std::abs(c.blue() - e.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << c.name().toStdString() << " is not near " << e.name().toStdString();
}
}

// The room holds a plain pointer to its tile, so the tile has to clear it on destruction. Both
// orders are tried: tile gone first, then room list gone first.
TEST(TileRoom, BecomesTheRoomsViewUntilItGoes) {
    RoomFixture f(2);
    {
        // The inner block ends the parent widget, which deletes its child tile. The room must then
        // have no view left.
        QWidget work;
        auto* tile = new RoomTile(f.room(2), *f.list, &work);
        EXPECT_EQ(f.room(2).view_, tile);
        EXPECT_EQ(f.room(1).view_, nullptr);
    }
    EXPECT_EQ(f.room(2).view_, nullptr);
    // A tile that outlives its room list does not touch the freed room.
    QWidget work;
    auto* tile = new RoomTile(f.room(1), *f.list, &work);
    // Frees the rooms while the tile still exists. Deleting the tile next would crash or corrupt
    // memory if its destructor still wrote to the room's view_.
    f.list.reset();
    delete tile;
}

TEST(TileRoom, LaysOutByTileSize) {
    // One row per supported size. Size 65 is the wide bar, 160 by 65. From 90 upwards the size is
    // the height and the width is three quarters of it, rounded down: 90 gives 67 and 110 gives
    // 82. A captionHeight of 0 means that the caption is hidden.
    const struct { int size, width; QRect door, number, information; int numberPoints, captionHeight; } cases[] = {
        {65, 160, {15, 33, 26, 28}, {3, 4, 52, 28}, {57, 4, 70, 28}, 18, 0},
        {90, 67, {14, 19, 39, 45}, {1, 1, 50, 18}, {1, 64, 66, 14}, 14, 19},
        {100, 75, {16, 21, 44, 50}, {1, 1, 55, 20}, {1, 71, 74, 17}, 16, 19},
        {110, 82, {17, 23, 48, 55}, {1, 1, 60, 22}, {1, 78, 80, 19}, 17, 21},
        {120, 90, {19, 25, 52, 60}, {1, 1, 66, 24}, {1, 85, 88, 20}, 18, 23},
        {130, 97, {20, 27, 57, 65}, {1, 1, 71, 26}, {1, 92, 95, 22}, 20, 26},
        {140, 105, {22, 29, 61, 70}, {1, 1, 76, 28}, {1, 99, 103, 23}, 20, 29},
        {150, 112, {23, 31, 66, 75}, {1, 1, 81, 30}, {1, 106, 111, 23}, 22, 31},
        {160, 120, {25, 33, 70, 80}, {1, 1, 87, 32}, {1, 114, 118, 24}, 24, 33},
    };
    Board b(1, 160);
    Room& r = b.f.room(1);
    // The caption is set before the loop, so that a hidden caption at size 65 comes from the
    // layout and not from an empty text.
    r.tileCaption = QStringLiteral("창가 전망 좋은 방");
    r.tileLeft = 30;
    r.tileTop = 40;
    RoomTile& t = b.tile();
    for (const auto& c : cases) {
        // One tile goes through all sizes in turn, so each layout also has to replace everything
        // the size before it left behind.
        t.layOut(c.size);
        EXPECT_EQ(t.geometry(), QRect(30, 40, c.width, c.size)) << c.size;
        EXPECT_EQ(t.doorPicture->geometry(), c.door) << c.size;
        EXPECT_EQ(t.numberLabel->geometry(), c.number) << c.size;
        EXPECT_EQ(t.informationLabel->geometry(), c.information) << c.size;
        EXPECT_EQ(t.numberLabel->font().pointSize(), c.numberPoints) << c.size;
        EXPECT_TRUE(t.numberLabel->font().bold()) << c.size;
        EXPECT_EQ(t.captionLabel->isHidden(), c.captionHeight == 0) << c.size;
        if (c.captionHeight > 0) {
            // On the lower edge of the door picture, two pixels inside it.
            const QRect cap = t.captionLabel->geometry();
            // For size 160 the door is 25, 33, 70 by 80. Its lower edge is at 113, so the caption
            // starts at 113 - 33 - 2 = 78, and it is 70 - 4 = 66 wide from x = 27.
            EXPECT_EQ(cap, QRect(c.door.left() + 2, c.door.bottom() + 1 - c.captionHeight - 2, c.door.width() - 4,
                                 c.captionHeight))
                << c.size;
        }
    }
    // The bar's and an upright tile's mode button, in-time and elapsed.
    t.layOut(65);
    EXPECT_EQ(t.modeButton->geometry(), QRect(129, 4, 29, 28));
    EXPECT_EQ(t.inTimeLabel->geometry(), QRect(60, 40, 47, 19));
    EXPECT_EQ(t.elapsedLabel->geometry(), QRect(110, 40, 47, 19));
    t.layOut(90);
    EXPECT_EQ(t.modeButton->geometry(), QRect(49, 2, 17, 17));
    EXPECT_EQ(t.modeButton->font().pointSize(), 12);
    // The in-time is plain at size 90 and bold at 100, so this pair of checks pins the step
    // between the two.
    EXPECT_FALSE(t.inTimeLabel->font().bold());
    t.layOut(100);
    EXPECT_TRUE(t.inTimeLabel->font().bold());
    // Another size moves the tile but leaves the controls as they were.
    r.tileLeft = 200;
    // 95 is not one of the table's sizes. The new left position is applied, but width and height
    // stay at the 75 by 100 of the previous layout.
    t.layOut(95);
    EXPECT_EQ(t.geometry(), QRect(200, 40, 75, 100));
    EXPECT_EQ(t.doorPicture->geometry(), QRect(16, 21, 44, 50));
}

TEST(TileRoom, BandPixelsFollowTheStatus) {
    // Each row names the status, the in-type and the two expected colours. In these rows the
    // bottom band starts with the same colour as the top band.
    const struct { int status, inType; Rgb top, bottomHighlight; } cases[] = {
        {1, 1, 0x808080, 0x808080}, {2, 1, 0x000000, 0x000000}, {3, 2, 0x344972, 0x344972},
        {4, 1, 0x0000FF, 0x0000FF}, {5, 2, 0xFF0000, 0xFF0000}, {7, 1, 0xFFFF00, 0xFFFF00},
        {8, 2, 0xFF8000, 0xFF8000}, {9, 2, 0x008000, 0x008000},
    };
    Board b(1, 160);
    // View option 0 hides the information label, which otherwise lies across the bottom band.
    b.f.list->settingsRecord->viewOption = 0;
    for (const auto& c : cases) {
        b.put(c.status, c.inType);
        EXPECT_EQ(b.tile().topBandColour(), QColor::fromRgb(c.top)) << c.status;
        EXPECT_EQ(b.tile().bottomBandHighlight(), QColor::fromRgb(c.bottomHighlight)) << c.status;
        // At size 160 the door covers x 25 to 94 and the number label ends at x 87, so x = 110
        // shows bare band. The getters above are compared exactly, the pixels only nearly because
        // of the shading.
        EXPECT_TRUE(near(b.pixel(110, 100), c.top)) << "top band, status " << c.status;
        EXPECT_TRUE(near(b.pixel(110, 111), c.bottomHighlight)) << "bottom band top, status " << c.status;
        // The bottom band runs to black at its foot whatever the status is. Row 158 lies below the
        // information label, which ends at 137.
        EXPECT_TRUE(near(b.pixel(60, 158), 0x000000)) << "bottom band foot, status " << c.status;
    }
    // The top band's highlight: white after a layout, then as the status says or kept.
    b.put(2, 1);
    // Status 2 replaces the white highlight with grey. The steps below depend on this grey being
    // there, as they check who keeps it and who resets it.
    EXPECT_EQ(b.tile().topBandHighlight(), QColor::fromRgb(0x808080));
    EXPECT_TRUE(near(b.pixel(110, 1), 0x808080));
    // The status is set directly and only repainted, because a layout would reset the highlight
    // and hide that this status keeps the old one.
    b.f.room(1).statusCode = RoomStatus::CleaningRepair; // cleaning after repair, without a new layout
    b.tile().repaintTile();
    EXPECT_EQ(b.tile().topBandHighlight(), QColor::fromRgb(0x808080)) << "a cleaning status keeps it";
    // The same size again is still a full layout, so the highlight returns to white even though
    // the status has not changed.
    b.tile().layOut(160);
    EXPECT_EQ(b.tile().topBandHighlight(), QColor::fromRgb(0xFFFFFF));
    EXPECT_TRUE(near(b.pixel(110, 1), 0xFFFFFF));
}

TEST(TileRoom, BarTileHasNoBandsAndTurnsRedWhenMarked) {
    Board b(1, 65);
    b.put(4, 1);
    RoomTile& t = b.tile();
    EXPECT_EQ(t.size(), QSize(160, 65));
    // The point (150, 62) is below the time labels, which end at y = 58, so it shows the tile's
    // own background.
    EXPECT_TRUE(near(b.pixel(150, 62), Colour::Board));
    // On the bar the number label has a background of its own. Marking therefore colours the tile
    // around it, while an upright tile colours the label itself.
    EXPECT_EQ(t.numberLabel->look(), (LabelLook{Colour::Black, Colour::ButtonFace}));
    t.setMarked(true);
    EXPECT_TRUE(near(b.pixel(150, 62), Colour::Red));
    EXPECT_EQ(t.numberLabel->look().background, std::optional<Rgb>(Colour::ButtonFace)) << "the number stays a button";
    t.setMarked(false);
    EXPECT_TRUE(near(b.pixel(150, 62), Colour::Board));
    // Times on black, the in-time on fuchsia while a morning call is set.
    EXPECT_EQ(t.elapsedLabel->look(), (LabelLook{Colour::White, Colour::Black}));
    EXPECT_EQ(t.inTimeLabel->look(), (LabelLook{Colour::White, Colour::Black}));
    // An action time is what turns the in-time label fuchsia. The elapsed label beside it takes no
    // part in this.
    b.f.room(1).actionTime = DateTime::fromDate(2024, 7, 11, 7, 0);
    t.refreshTimes();
    EXPECT_EQ(t.inTimeLabel->look(), (LabelLook{Colour::White, Colour::Fuchsia}));
    // Text mode colours the information label by status.
    b.f.list->settingsRecord->viewOption = 1;
    t.repaintInformation();
    EXPECT_EQ(t.informationLabel->look(), (LabelLook{Colour::White, Colour::blue}));
    EXPECT_EQ(t.informationLabel->text(), QStringLiteral("대실"));
    b.f.list->settingsRecord->viewOption = 4;
    t.repaintInformation();
    EXPECT_EQ(t.informationLabel->look(), BarInformationLook);
}

TEST(TileRoom, UprightTileMarksItsNumberRed) {
    Board b(1, 160);
    RoomTile& t = b.tile();
    // No background means that the band shows through the label. Unmarking has to return to this
    // state and not to a fixed colour, or the band would be covered.
    EXPECT_EQ(t.numberLabel->look().background, std::nullopt);
    t.setMarked(true);
    EXPECT_EQ(t.numberLabel->look().background, std::optional<Rgb>(Colour::Red));
    EXPECT_TRUE(near(b.pixel(80, 3), Colour::Red));
    t.setMarked(false);
    EXPECT_EQ(t.numberLabel->look().background, std::nullopt);
    // The tolerance is wider here because the sample is taken three rows down, where the shading
    // has already moved away from pure white.
    EXPECT_TRUE(near(b.pixel(80, 3), 0xFFFFFF, 40)) << "the band's white highlight shows again";
}

TEST(TileRoom, LabelsShowTheRoom) {
    Board b(1, 120);
    RoomTile& t = b.tile();
    Room& r = b.f.room(1);
    b.f.list->settingsRecord->viewOption = 4;
    b.put(4, 1); // checked in an hour ago, by the fixture
    // Amount and origin are set after put(), so the tile shows them only after the repaint two
    // lines further down.
    r.totalAmount = 25000;
    r.origin = EventOrigin::Manual;
    t.repaintTile();
    EXPECT_EQ(t.numberLabel->text(), QStringLiteral("101"));
    EXPECT_EQ(t.numberColour(), QColor::fromRgb(Colour::green));
    EXPECT_EQ(t.modeButton->text(), QStringLiteral("◐"));
    EXPECT_EQ(t.modeButton->toolTip(), QStringLiteral("대실 모드"));
    EXPECT_FALSE(t.inTimeLabel->isHidden());
    // The fixture's clock stands at 14:00, so a stay that began an hour ago shows 13:00 as in-time
    // and 01:00 as elapsed.
    EXPECT_EQ(t.inTimeLabel->text(), QStringLiteral("13:00"));
    EXPECT_EQ(t.inTimeLabel->look(), (LabelLook{Colour::silver, std::nullopt}));
    EXPECT_EQ(t.elapsedLabel->text(), QStringLiteral("01:00"));
    EXPECT_EQ(t.informationLabel->text(), QStringLiteral("25,000"));
    EXPECT_EQ(t.informationLabel->toolTip(), QStringLiteral("현재 입실한 고객의 총 선불(카드포함)합계 표시"));
    EXPECT_EQ(t.doorPicture->toolTip(), QStringLiteral("현재 문닫힘"));
    // Equal cache keys mean that the label shows the shared picture itself. A second copy loaded
    // from the same file would have another key.
    EXPECT_EQ(t.doorPicture->pixmap().cacheKey(), TileDoorPictures::of(*b.f.list).picture(true).cacheKey());
    r.origin = EventOrigin::Auto;
    t.repaintTile();
    EXPECT_EQ(t.numberColour(), QColor::fromRgb(Colour::Black));
    // Manual gives green and Auto gives black. None chooses no colour, so the black of the step
    // before has to remain.
    r.origin = EventOrigin::None;
    t.repaintTile();
    EXPECT_EQ(t.numberColour(), QColor::fromRgb(Colour::Black)) << "an unknown origin keeps the colour";

    // A reservation: the telephone in red and the arrival day; no in-time.
    b.put(3, 2);
    EXPECT_EQ(t.modeButton->text(), QStringLiteral("☎"));
    EXPECT_TRUE(t.inTimeLabel->isHidden());
    EXPECT_EQ(t.elapsedLabel->text(), QStringLiteral("07-10"));
    // The minute tick of the room list refreshes the elapsed time.
    b.put(5, 2);
    // The stay is one hour old, and 65 more minutes make 02:05. No refresh is called on the tile;
    // the tick has to reach it through the room.
    Clock::advance(65 * 60000);
    b.f.list->minuteTick();
    EXPECT_EQ(t.elapsedLabel->text(), QStringLiteral("02:05"));
}

TEST(TileRoom, DoorPicturesAreLoadedOnceForAllTiles) {
    Board b(3, 160); // every door closed
    TileDoorPictures& pictures = TileDoorPictures::of(*b.f.list);
    // Three tiles with closed doors cost one load, since the pictures are kept per room list and
    // not per tile.
    EXPECT_EQ(pictures.loads(), 1);
    EXPECT_EQ(b.tile(1).doorPicture->pixmap().cacheKey(), b.tile(3).doorPicture->pixmap().cacheKey());
    // The open picture is loaded when it is first asked for. The repeated call takes the kept one,
    // so the count rises by one and not by two.
    EXPECT_FALSE(pictures.picture(false).isNull());
    EXPECT_FALSE(pictures.picture(false).isNull());
    EXPECT_EQ(pictures.loads(), 2);
    EXPECT_EQ(pictures.picture(false).size(), QSize(70, 80)) << "the 160 pictures";
    // Another size brings other files.
    b.f.list->loadDoorImages(65);
    for (int i = 1; i <= 3; ++i) b.tile(i).layOut(65);
    // The new size drops the kept pictures, and the three layouts together add a single load, for
    // the closed door.
    EXPECT_EQ(pictures.loads(), 3);
    EXPECT_EQ(&TileDoorPictures::of(*b.f.list), &pictures);
}

TEST(TileRoom, DayUseElapsedBlinksFromTheLimitWithoutAnnouncing) {
    Board b(1, 160);
    RoomTile& t = b.tile();
    Room& r = b.f.room(1);
    b.put(4, 1);
    // The limit is inclusive: 179 minutes do not blink, 180 do. The start time is moved instead of
    // the clock, so no minute tick is involved.
    r.statusTime = Clock::now().addSecs(-179 * 60);
    t.refreshTimes();
    EXPECT_FALSE(t.elapsedBlinking());
    r.statusTime = Clock::now().addSecs(-180 * 60);
    t.refreshTimes();
    EXPECT_TRUE(t.elapsedBlinking());
    EXPECT_EQ(t.elapsedLabel->text(), QStringLiteral("03:00"));
    // A blink step only blanks the label. The text itself stays available from elapsedText(), and
    // the next step puts it back.
    t.blinkStep();
    EXPECT_EQ(t.elapsedLabel->text(), QString());
    EXPECT_EQ(t.elapsedText(), QStringLiteral("03:00"));
    t.blinkStep();
    EXPECT_EQ(t.elapsedLabel->text(), QStringLiteral("03:00"));
    r.statusTime = Clock::now().addSecs(-181 * 60);
    t.refreshTimes();
    EXPECT_TRUE(t.elapsedBlinking());
    EXPECT_TRUE(b.f.observer.announced.empty()) << "the room list's minute tick announces the limit, not the tile";
    // Any other status stops it, here the switch to an overnight stay.
    t.blinkStep();
    // Nothing is repainted by hand here; the room tells its view. The label was blank at this
    // moment, so ending the blinking also has to bring the text back, now 181 minutes or 03:01.
    r.switchToOvernight(40000);
    EXPECT_FALSE(t.elapsedBlinking());
    EXPECT_EQ(t.elapsedLabel->text(), QStringLiteral("03:01"));
}

TEST(TileRoom, InformationBlinksWhileAnAmountIsDeferred) {
    Board b(1, 160);
    RoomTile& t = b.tile();
    Room& r = b.f.room(1);
    // Under this view option the label shows the deferred amount: 40,000 while the payment is
    // deferred, 0 once the same sum is prepaid.
    b.f.list->settingsRecord->viewOption = 5;
    b.put(5, 2);
    // ASSERT stops the test if the settlement is refused, as the later checks would then say
    // nothing about blinking.
    ASSERT_TRUE(r.applySettlement(r.staySeq, StayType::Overnight, 0, 40000, PaymentType::Deferred, 0, QString()));
    EXPECT_TRUE(t.informationBlinking());
    EXPECT_EQ(t.informationText(), QStringLiteral("40,000"));
    t.blinkStep();
    EXPECT_EQ(t.informationLabel->text(), QString());
    // Settling comes just after the label was blanked, so this also checks that the text returns
    // when the blinking ends.
    ASSERT_TRUE(r.applySettlement(r.staySeq, StayType::Overnight, 0, 40000, PaymentType::Prepaid, 0, QString()));
    EXPECT_FALSE(t.informationBlinking());
    EXPECT_EQ(t.informationLabel->text(), QStringLiteral("0"));
    ASSERT_TRUE(r.applySettlement(r.staySeq, StayType::Overnight, 0, 40000, PaymentType::Deferred, 0, QString()));
    // Cancelling while an amount is still deferred has to end the blinking too, or the vacant room
    // would go on flashing.
    r.cancelStay();
    EXPECT_FALSE(t.informationBlinking());
}

TEST(TileRoom, CaptionWrapsOnTheDoorOrHides) {
    Board b(1, 160);
    RoomTile& t = b.tile();
    Room& r = b.f.room(1);
    EXPECT_TRUE(t.captionLabel->isHidden());
    r.tileCaption = QStringLiteral("창가 전망 좋은 특실");
    // The caption does not follow the room by itself; it is read when refreshCaption() or a layout
    // runs.
    t.refreshCaption();
    EXPECT_FALSE(t.captionLabel->isHidden());
    EXPECT_EQ(t.captionLabel->text(), r.tileCaption);
    EXPECT_TRUE(t.captionLabel->wordWrap());
    EXPECT_EQ(t.captionLabel->geometry(), QRect(27, 78, 66, 33));
    // A height above one line of the font at the label's width of 66 shows that the text really
    // wraps.
    EXPECT_GT(t.captionLabel->heightForWidth(66), QFontMetrics(t.captionLabel->font()).height())
        << "several words take more than one line";
    r.tileCaption.clear();
    t.refreshCaption();
    EXPECT_TRUE(t.captionLabel->isHidden());
}

// Needs local mode, because a remote workstation ignores the click on the door.
TEST(TileRoom, DoorClickAsksThenSetsTheDoorByHand) {
    ModeScope local(true);
    // Door 1 is closed, 2 is open and 0 is neither. A confirmed click swaps 1 and 2 and records
    // action 24 for opening or 25 for closing. A refusal changes nothing, and with 0 no question
    // is asked.
    const struct { int door; bool answer; const char* question; int after, action; } cases[] = {
        {1, true, "[101]호 문을 수동으로 열림 상태로 지정 하겠습니까?", 2, 24},
        {2, true, "[101]호 문을 수동으로 닫힘 상태로 지정 하겠습니까?", 1, 25},
        {1, false, "[101]호 문을 수동으로 열림 상태로 지정 하겠습니까?", 1, 0},
        {0, true, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        // A new board for each row gives an empty record of questions and an empty Room table, so
        // the counts and Max(RAction) belong to this click alone.
        Board b(1, 160);
        Room& r = b.f.room(1);
        r.doorClosed = c.door;
        b.f.messages.answer = c.answer;
        QTest::mouseClick(b.tile().doorPicture, Qt::LeftButton);
        EXPECT_EQ(b.f.messages.confirms, c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList()) << c.door;
        EXPECT_EQ(r.doorClosed, c.after) << c.door;
        if (c.action) {
            EXPECT_EQ(r.origin, EventOrigin::Manual);
            EXPECT_EQ(b.f.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex=1")), c.after);
            EXPECT_EQ(b.f.scalar(QStringLiteral("Select Max(RAction) From Room")), c.action);
            EXPECT_EQ(b.tile().doorPicture->toolTip(), doorHint(c.after));
        } else {
            EXPECT_EQ(b.f.count(QStringLiteral("Room")), 0) << c.door;
        }
    }
}

TEST(TileRoom, ModeButtonTogglesTheInType) {
    ModeScope local(true);
    Board b(1, 160);
    Room& r = b.f.room(1);
    RoomTile& t = b.tile();
    r.inTypeCode = StayType::DayUse;
    t.repaintTile();
    b.tile().modeButton->click();
    EXPECT_EQ(r.inTypeCode, StayType::Overnight);
    EXPECT_EQ(b.f.scalar(QStringLiteral("Select InType From RStatus Where RIndex=1")), 2);
    // The toggle updates the room's RStatus row but records no action in Room, unlike setting a
    // door by hand.
    EXPECT_EQ(b.f.count(QStringLiteral("Room")), 0);
    EXPECT_EQ(t.modeButton->text(), QStringLiteral("●"));
    t.modeButton->click();
    EXPECT_EQ(r.inTypeCode, StayType::DayUse);
    EXPECT_EQ(t.modeButton->text(), QStringLiteral("◐"));

    // An open day-use stay becomes an overnight stay; a failed stay write is shown.
    b.put(4, 1);
    // A trigger that raises an exception makes the database refuse each update of Enter, so the
    // click runs into a real write error.
    b.f.list->db().write(QStringLiteral("CREATE EXCEPTION NoChange 'no change'"));
    b.f.list->db().write(
        QStringLiteral("CREATE TRIGGER Enter_NoUpdate FOR Enter BEFORE UPDATE AS BEGIN EXCEPTION NoChange; END"));
    t.modeButton->click();
    EXPECT_EQ(b.f.messages.infos, QStringList{QStringLiteral("003: [체인지 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.")});
}

TEST(TileRoom, RemoteWorkstationOnlyOpensTheShortMenu) {
    ModeScope remote(false);
    Board b(1, 160);
    Room& r = b.f.room(1);
    RoomTile& t = b.tile();
    // With view option 3 a vacant room's label is clickable in local mode. The count of 0 below is
    // therefore due to the remote mode and not to the view option.
    b.f.list->settingsRecord->viewOption = 3;
    t.repaintInformation();
    int informationClicks = 0;
    QObject::connect(&t, &RoomTile::informationClicked, [&] { ++informationClicks; });
    QTest::mouseClick(t.doorPicture, Qt::LeftButton);
    t.modeButton->click();
    QTest::mouseClick(t.informationLabel, Qt::LeftButton);
    EXPECT_TRUE(b.f.messages.confirms.isEmpty());
    EXPECT_EQ(r.inTypeCode, StayType::DayUse);
    EXPECT_EQ(informationClicks, 0);
    QMenu menu;
    t.fillMenu(menu);
    QStringList captions;
    for (QAction* a : menu.actions()) captions << a->text();
    EXPECT_EQ(captions, QStringList{QStringLiteral("101호 객실 신호내역")});
}

TEST(TileRoom, MenuShowsTheItemsAfterTheNumber) {
    ModeScope local(true);
    Board b(1, 160);
    b.put(4, 1);
    QMenu menu;
    b.tile().fillMenu(menu);
    QStringList captions;
    for (QAction* a : menu.actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, QStringList({"101호 퇴 실", "101호 숙박전환", "101호 대실취소", "-", "101호 모닝콜", "-", "101호 정산",
                                     "101호 추가요금", "101호 입실정보", "-", "101호 객실 신호내역"}));
    EXPECT_EQ(menu.font().pointSize(), 12);
    EXPECT_TRUE(menu.font().bold());
    // The action's data holds the caption without the room number. That is the text
    // chooseMenuItem() expects, while the tag property carries the item as a number.
    EXPECT_EQ(menu.actions().first()->data().toString(), QStringLiteral("호 퇴 실"));
    EXPECT_EQ(menu.actions().first()->property("tag").toInt(), int(RoomMenuItem::CheckOut));
    // Below the number label.
    EXPECT_EQ(b.tile().menuPosition(), b.tile().mapToGlobal(QPoint(1, 32)));
}

TEST(TileRoom, ChosenItemsRunOnTheRoomOrAskTheBoardForADialog) {
    ModeScope local(true);
    Board b(1, 160);
    RoomTile& t = b.tile();
    QList<QPair<Room*, RoomMenuItem>> requests;
    QObject::connect(&t, &RoomTile::dialogRequested, [&](Room* room, RoomMenuItem item) { requests.append({room, item}); });
    // Items that need a dialog only raise a signal with the room and the item; the room's status
    // stays untouched until someone answers it.
    t.chooseMenuItem(QStringLiteral("호 정산"));
    t.chooseMenuItem(QStringLiteral("호 객실 신호내역"));
    EXPECT_EQ(requests, (QList<QPair<Room*, RoomMenuItem>>{{&b.f.room(1), RoomMenuItem::Settle},
                                                           {&b.f.room(1), RoomMenuItem::SignalHistory}}));
    EXPECT_EQ(b.f.room(1).statusCode, RoomStatus::Vacant);
    // This item needs no dialog, so it runs on the room at once. The number of requests stays at 2
    // and the tile repaints itself.
    t.chooseMenuItem(QStringLiteral("호 대 실"));
    EXPECT_EQ(requests.size(), 2);
    EXPECT_EQ(b.f.room(1).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(t.topBandColour(), QColor::fromRgb(Colour::blue));
    EXPECT_EQ(t.inTimeLabel->text(), QStringLiteral("14:00"));
}

TEST(TileRoom, ClickOnTheNumberPopsTheMenuUp) {
    ModeScope local(true);
    Board b(1, 160);
    RoomTile& t = b.tile();
    QStringList offered;
    // The click further down does not return before the menu closes. The timer is set up first so
    // that its code runs inside the menu's own event loop and can close it.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // An offscreen platform may report no active popup, so the menu is then looked up among
        // the tile's children.
        if (!menu) menu = t.findChild<QMenu*>();
        if (!menu) return;
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) offered << a->text();
            // The item is found by its data, which is free of the room number, and made active so
            // that Return triggers it.
            if (a->data().toString() == QStringLiteral("호 숙 박")) menu->setActiveAction(a);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(t.numberLabel, Qt::LeftButton);
    // Separators are not counted. Six items also proves that the timer found the menu, as the list
    // would be empty otherwise.
    EXPECT_EQ(offered.size(), 6);
    EXPECT_EQ(b.f.room(1).statusCode, RoomStatus::Overnight);
    // The room list must not be left marked as busy once the menu is closed and the item has run.
    EXPECT_FALSE(b.f.list->busy());
}

TEST(TileRoom, InformationClickOpensTheBoardsPanelsInVehicleAndGuestModes) {
    ModeScope local(true);
    // Only view options 2 and 3 make the label clickable in these rows. Under 2 a reserved room is
    // excluded, while 3 accepts even a cleaning room with a reservation.
    const struct { int viewOpt; RoomStatus status; bool clickable; } cases[] = {
        {2, RoomStatus::DayUse, true}, {2, RoomStatus::Vacant, true}, {2, RoomStatus::Reserved, false}, {3, RoomStatus::Vacant, true}, {3, RoomStatus::CleaningReserved, true}, {4, RoomStatus::DayUse, false}, {1, RoomStatus::DayUse, false},
    };
    Board b(1, 160);
    RoomTile& t = b.tile();
    // A left position of its own lets the check tell the tile's corner (130, 10) from the corner
    // of the label inside it.
    b.f.room(1).tileLeft = 130;
    t.layOut(160);
    QList<int> clicked;
    QPoint at;
    QObject::connect(&t, &RoomTile::informationClicked, [&](Room* room, int viewOpt, QPoint topLeft) {
        EXPECT_EQ(room, &b.f.room(1));
        clicked << viewOpt;
        at = topLeft;
    });
    int repaints = 0;
    QObject::connect(&t, &RoomTile::informationRepainted, [&] { ++repaints; });
    for (const auto& c : cases) {
        clicked.clear();
        b.f.list->settingsRecord->viewOption = c.viewOpt;
        b.f.room(1).statusCode = c.status;
        const int before = repaints;
        t.repaintInformation();
        // Each repaint sends exactly one signal, whether or not the label is clickable.
        EXPECT_EQ(repaints, before + 1);
        EXPECT_EQ(t.informationClickable(), c.clickable) << c.viewOpt << '/' << c.status;
        EXPECT_EQ(t.informationLabel->cursor().shape(), c.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QTest::mouseClick(t.informationLabel, Qt::LeftButton);
        EXPECT_EQ(clicked, c.clickable ? QList<int>{c.viewOpt} : QList<int>()) << c.viewOpt << '/' << c.status;
        if (c.clickable) {
            EXPECT_EQ(at, QPoint(130, 10));
        }
        // The frame follows the mouse over a clickable label only.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        // Enter and leave are sent straight to the label, so the result does not depend on where
        // the real pointer is. sendEvent() works at once and takes no ownership, so local events
        // are enough.
        QApplication::sendEvent(t.informationLabel, &enter);
        EXPECT_EQ(t.informationLabel->framed(), c.clickable);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(t.informationLabel, &leave);
        EXPECT_FALSE(t.informationLabel->framed());
    }
    b.f.list->settingsRecord->viewOption = 0;
    t.repaintInformation();
    EXPECT_TRUE(t.informationLabel->isHidden());
}
