#include "core/rooms/Room.h"
#include "core/voice/VoiceAnnouncer.h"
#include "core/settings/SettingsRecord.h"
#include "core/rooms/RoomList.h"
#include "support/RecordingSoundPlayer.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"
#include "support/WaveFolder.h"
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using TestSupport::WaveFolder;

namespace {
using An = Announcement;
// A room action that raises no announcement of its own.
Announcement plain(RoomAction action) { return Announcement(storedCode(action)); }
const QStringList MelodyList = {
    QStringLiteral("1=in1.wav"),   QStringLiteral("2=in2.wav"),   QStringLiteral("3=in3.wav"),
    QStringLiteral("14=mel14.wav"), QStringLiteral("24=mel24.wav"), QStringLiteral("27=call27.wav"),
    QStringLiteral("28=unpaid28.wav"), QStringLiteral("29=car29.wav"), QStringLiteral("30=over30.wav")};
const QStringList OutList = {QStringLiteral("101=out101.wav"), QStringLiteral("별관1=out_annex.wav")};
const QStringList DoorList = {QStringLiteral("101=door101.wav"), QStringLiteral("별관1=door_annex.wav")};

enum Sw { Off = 2, On = 1 };

// A player on a fresh wave folder, its output recorded.
struct Announcer {
    Announcer() : folder(MelodyList, OutList, DoorList), player(folder.dir(), &sound), settings(nullptr) {}
    // One event: the announcements it raises, then the event loop's turn.
    QStringList event(const QString& num, std::initializer_list<Announcement> codes, int melody = On, int voice = On) {
        settings.melodySwitch = melody;
        settings.voiceSwitch = voice;
        const qsizetype before = sound.sequences.size();
        for (Announcement code : codes) player.announce(settings, num, code);
        QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
        if (sound.sequences.size() == before) return {};
        EXPECT_EQ(sound.sequences.size(), before + 1) << "one event, one sequence";
        QStringList names;
        for (const QString& f : sound.sequences.last()) names << f.mid(folder.wave(QString()).size());
        return names;
    }
    WaveFolder folder;
    RecordingSoundPlayer sound;
    VoiceAnnouncer player;
    SettingsRecord settings;
};
}

TEST(VoiceAnnouncer, FileChoiceByCodeAndSwitches) {
    const QString in1 = QStringLiteral("in1.wav");
    struct Case { Announcement code; const char* room; int melody, voice; QStringList expected; };
    const QStringList m14 = {QStringLiteral("mel14.wav")}, m24 = {QStringLiteral("mel24.wav")};
    const QStringList o101 = {QStringLiteral("out101.wav")}, d101 = {QStringLiteral("door101.wav")};
    const Case cases[] = {
        // Check-ins, morning call, unpaid amount, car, day-use overrun: always
        // the one file of the melody list, whatever the switches say.
        {An::DayUse, "101", On, On, {in1}}, {An::DayUse, "101", Off, Off, {in1}}, {An::DayUse, "101", On, Off, {in1}},
        {An::Overnight, "101", Off, Off, {QStringLiteral("in2.wav")}}, {An::LongStay, "101", Off, On, {QStringLiteral("in3.wav")}},
        {An::MorningCall, "101", Off, Off, {QStringLiteral("call27.wav")}}, {An::Deferred, "101", Off, Off, {QStringLiteral("unpaid28.wav")}},
        {An::Car, "101", On, Off, {QStringLiteral("car29.wav")}}, {An::DayUseOver, "101", Off, Off, {QStringLiteral("over30.wav")}},
        // They do not depend on the room either.
        {An::DayUse, "999", Off, Off, {in1}},
        // Check-out: melody of 14, then the room's own check-out message.
        {An::CheckOut, "101", On, On, m14 + o101}, {An::CheckOut, "101", On, Off, m14}, {An::CheckOut, "101", Off, On, o101},
        {An::CheckOut, "101", Off, Off, {}},
        {An::CheckOut, "999", On, On, m14}, {An::CheckOut, "999", Off, On, {}},
        {An::CheckOut, "별관1", On, On, m14 + QStringList{QStringLiteral("out_annex.wav")}},
        // Door opened: melody of 24, then the room's door message.
        {An::DoorOpened, "101", On, On, m24 + d101}, {An::DoorOpened, "101", On, Off, m24}, {An::DoorOpened, "101", Off, On, d101},
        {An::DoorOpened, "101", Off, Off, {}}, {An::DoorOpened, "999", On, On, m24},
        {An::DoorOpened, "별관1", Off, On, {QStringLiteral("door_annex.wav")}},
        // Everything else is silent: door closed, plain room actions.
        {An::DoorClosed, "101", On, On, {}}, {plain(RoomAction::None), "101", On, On, {}}, {plain(RoomAction::DayUseCancelled), "101", On, On, {}}, {plain(RoomAction::DayUseFinished), "101", On, On, {}},
        {plain(RoomAction::CleaningFinished), "101", On, On, {}}, {plain(RoomAction::Settlement), "101", On, On, {}},
        // Only 1 switches on; a never-loaded setting (0) is off.
        {An::CheckOut, "101", 0, 0, {}}, {An::DoorOpened, "101", 1, 0, m24},
    };
    for (const Case& c : cases) {
        Announcer a;
        EXPECT_EQ(a.event(QString::fromUtf8(c.room), {c.code}, c.melody, c.voice), c.expected)
            << "code " << storedCode(c.code) << " room " << c.room << " melody " << c.melody << " voice " << c.voice;
    }
}

TEST(VoiceAnnouncer, ChoiceKeepsItsOwnSwitchCopies) {
    Announcer a;
    a.settings.melodySwitch = Off;
    a.settings.voiceSwitch = Off;
    a.player.announce(a.settings, QStringLiteral("101"), An::DayUse);
    EXPECT_FALSE(a.player.voiceOn); // the player keeps the settings...
    const VoiceChoice v = a.player.choose(QStringLiteral("101"), An::DayUse);
    EXPECT_TRUE(v.voiceSwitch);           // ...the announcement forces its voice on
    EXPECT_FALSE(v.melodySwitch);
    EXPECT_TRUE(v.firstFile.isEmpty());
    EXPECT_EQ(v.secondFile, a.folder.wave(QStringLiteral("in1.wav")));
}

TEST(VoiceAnnouncer, OneEventPlaysInOrderAndALaterEventCutsIn) {
    Announcer a;
    // A check-out with an unpaid amount and a car: 28, 14, 29 as raised.
    a.settings.melodySwitch = On;
    a.settings.voiceSwitch = On;
    for (Announcement code : {An::Deferred, An::CheckOut, An::Car}) a.player.announce(a.settings, QStringLiteral("101"), code);
    EXPECT_TRUE(a.sound.sequences.isEmpty()) << "nothing plays before the event is handled";
    QCoreApplication::sendPostedEvents(&a.player, QEvent::MetaCall);
    ASSERT_EQ(a.sound.sequences.size(), 1);
    const QStringList expected = {a.folder.wave(QStringLiteral("unpaid28.wav")), a.folder.wave(QStringLiteral("mel14.wav")),
                                  a.folder.wave(QStringLiteral("out101.wav")), a.folder.wave(QStringLiteral("car29.wav"))};
    EXPECT_EQ(a.sound.sequences[0], expected);

    // The next event starts a sequence of its own (the player cuts the first off).
    EXPECT_EQ(a.event(QStringLiteral("101"), {An::DoorOpened}), (QStringList{QStringLiteral("mel24.wav"), QStringLiteral("door101.wav")}));
    EXPECT_EQ(a.sound.sequences.size(), 2);
    // An event that sounds nothing does not cut anything off.
    EXPECT_EQ(a.event(QStringLiteral("101"), {An::DoorClosed}), QStringList());
    EXPECT_EQ(a.sound.sequences.size(), 2);
    // Flushing by hand hands over at once, and only once.
    a.player.announce(a.settings, QStringLiteral("101"), An::Overnight);
    a.player.flushFrames();
    EXPECT_EQ(a.sound.sequences.size(), 3);
    QCoreApplication::sendPostedEvents(&a.player, QEvent::MetaCall);
    EXPECT_EQ(a.sound.sequences.size(), 3);
}

TEST(VoiceAnnouncer, FilesThatCannotSoundAreSkipped) {
    struct Case { const char* what; QByteArray bytes; bool remove; };
    const Case cases[] = {
        {"missing", {}, true},
        {"empty", {}, false},
        {"not a sound", QByteArray("just some text, no RIFF header"), false},
        {"wave without data", TestSupport::waveBytes(0), false},
    };
    for (const Case& c : cases) {
        Announcer a;
        if (c.remove) a.folder.removeFile(QStringLiteral("mel14.wav"));
        else a.folder.writeFile(QStringLiteral("mel14.wav"), c.bytes);
        EXPECT_EQ(a.event(QStringLiteral("101"), {An::CheckOut}), QStringList{QStringLiteral("out101.wav")}) << c.what;
    }
    // With nothing left to sound, nothing is handed to the player at all.
    Announcer a;
    a.folder.removeFile(QStringLiteral("in1.wav"));
    EXPECT_EQ(a.event(QStringLiteral("101"), {An::DayUse}), QStringList());
    EXPECT_TRUE(a.sound.sequences.isEmpty());
}

TEST(VoiceAnnouncer, AMissingSoundListStopsTheStart) {
    for (const char* list : {"melody.dat", "out.dat", "door.dat"}) {
        WaveFolder folder(MelodyList, OutList, DoorList);
        folder.removeFile(QString::fromLatin1(list));
        try {
            VoiceAnnouncer player(folder.dir());
            ADD_FAILURE() << list << " missing, yet the player was created";
        } catch (const SoundListError& e) {
            EXPECT_TRUE(e.message.contains(folder.wave(QString::fromLatin1(list)))) << e.message.toStdString();
        }
    }
}

TEST(VoiceAnnouncer, SoundListsReadLikeTheOldNameValueLists) {
    // CP949 keys, CR LF, a line without "=", a repeated key (the first counts),
    // keys in any case, a value with a backslash.
    const QStringList melody = MelodyList;
    const QStringList out = {QStringLiteral("; comment line"), QStringLiteral("A101=first.wav"),
                             QStringLiteral("a101=second.wav"), QStringLiteral("별관1=sub\\annex.wav"),
                             QStringLiteral("102=")};
    WaveFolder folder(melody, out, DoorList);
    QDir(folder.dir() + QStringLiteral("wave")).mkpath(QStringLiteral("sub"));
    folder.writeFile(QStringLiteral("sub/annex.wav"), TestSupport::waveBytes());
    VoiceAnnouncer player(folder.dir());
    const SoundList& l = player.outList();
    EXPECT_EQ(l.value(QStringLiteral("A101")), QStringLiteral("first.wav"));
    EXPECT_EQ(l.value(QStringLiteral("a101")), QStringLiteral("first.wav"));
    EXPECT_EQ(l.value(QStringLiteral("별관1")), QStringLiteral("sub\\annex.wav"));
    EXPECT_EQ(l.value(QStringLiteral("102")), QString());
    EXPECT_EQ(l.value(QStringLiteral("; comment line")), QString());
    EXPECT_EQ(player.melodyList().value(QStringLiteral("14")), QStringLiteral("mel14.wav"));
    player.voiceOn = true;
    player.melodyOn = false;
    EXPECT_EQ(player.choose(QStringLiteral("별관1"), An::CheckOut).files(), QStringList{folder.wave(QStringLiteral("sub/annex.wav"))});
    EXPECT_TRUE(player.choose(QStringLiteral("102"), An::CheckOut).files().isEmpty());
}

TEST(VoiceAnnouncer, ARoomAnnouncesWithTheSwitchesOfTheSettings) {
    TestSupport::FreshDatabase fresh;
    WaveFolder folder(MelodyList, OutList, DoorList);
    RoomList list(QString(), fresh.dir());
    list.settingsStore().load(); // the factory row: Melody and Voice on
    RecordingSoundPlayer sound;
    VoiceAnnouncer player(folder.dir(), &sound);
    Room room(1, &list);
    room.roomNumber = QStringLiteral("101");

    player.announce(room, An::CheckOut);
    player.flushFrames();
    list.settingsRecord->melodySwitch = 2;
    player.announce(room, An::CheckOut);
    player.flushFrames();
    ASSERT_EQ(sound.sequences.size(), 2);
    EXPECT_EQ(sound.sequences[0], (QStringList{folder.wave(QStringLiteral("mel14.wav")), folder.wave(QStringLiteral("out101.wav"))}));
    EXPECT_EQ(sound.sequences[1], QStringList{folder.wave(QStringLiteral("out101.wav"))});
}

TEST(VoiceAnnouncer, RoomEventsReachThePlayerThroughTheObserver) {
    struct Board : RecordingObserver {
        VoiceAnnouncer* player = nullptr;
        void announce(Room& room, Announcement code) override { player->announce(room, code); }
    } board;
    RoomFixture f(1);
    WaveFolder folder(MelodyList, OutList, DoorList);
    RecordingSoundPlayer sound;
    VoiceAnnouncer player(folder.dir(), &sound);
    board.player = &player;
    f.list->setObserver(&board);
    auto names = [&](int i) {
        QStringList out;
        for (const QString& file : sound.sequences.value(i)) out << file.mid(folder.wave(QString()).size());
        return out;
    };

    // A day-use guest with an unpaid amount and a car leaves: 28, 14, 29 in one go.
    f.putInStatus(1, RoomStatus::DayUse, StayType::DayUse, 5000);
    f.room(1).carNumber = QStringLiteral("1234");
    f.room(1).checkOut(EventOrigin::Auto);
    QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    ASSERT_EQ(sound.sequences.size(), 1);
    EXPECT_EQ(names(0), (QStringList{QStringLiteral("unpaid28.wav"), QStringLiteral("mel14.wav"),
                                     QStringLiteral("out101.wav"), QStringLiteral("car29.wav")}));
    // The door opens next: a sequence of its own, cutting in; closing it is silent.
    f.room(1).setDoor(EventOrigin::Auto, DoorState::Open);
    QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    f.room(1).setDoor(EventOrigin::Auto, DoorState::Closed);
    QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    ASSERT_EQ(sound.sequences.size(), 2);
    EXPECT_EQ(names(1), (QStringList{QStringLiteral("mel24.wav"), QStringLiteral("door101.wav")}));
}

// A burst of events handled before the event loop comes round plays the
// newest event's announcement only, not a backlog of every one.
TEST(VoiceAnnouncer, ABurstPlaysTheNewestEventOnly) {
    Clock::set(DateTime::fromDate(2024, 7, 10, 14, 0, 0));
    Announcer a;
    a.settings.melodySwitch = On;
    a.settings.voiceSwitch = On;
    for (int i = 0; i < 50; ++i) {
        a.player.announce(a.settings, QStringLiteral("101"), An::DayUse);               // a check-in
        for (Announcement code : {An::Deferred, An::CheckOut, An::Car}) a.player.announce(a.settings, QStringLiteral("101"), code); // a check-out
        a.player.announce(a.settings, QStringLiteral("101"), An::DoorOpened);              // a door
    }
    for (Announcement code : {An::Deferred, An::CheckOut, An::Car}) a.player.announce(a.settings, QStringLiteral("101"), code); // the newest
    a.player.announce(a.settings, QStringLiteral("101"), An::DoorClosed); // a closing door sounds nothing and cuts nothing
    QCoreApplication::sendPostedEvents(&a.player, QEvent::MetaCall);
    ASSERT_EQ(a.sound.sequences.size(), 1);
    EXPECT_EQ(a.sound.sequences[0], (QStringList{a.folder.wave(QStringLiteral("unpaid28.wav")), a.folder.wave(QStringLiteral("mel14.wav")),
                                                 a.folder.wave(QStringLiteral("out101.wav")), a.folder.wave(QStringLiteral("car29.wav"))}));
    EXPECT_EQ(a.player.droppedEvents(), 150);
    Clock::reset();
}

// An announcement that could not start within MaxDelayMs of its event (the
// board was held up) is dropped; one just within it still plays.
TEST(VoiceAnnouncer, AnAnnouncementTooLateToStartIsDropped) {
    Clock::set(DateTime::fromDate(2024, 7, 10, 14, 0, 0));
    Announcer a;
    a.settings.melodySwitch = On;
    a.settings.voiceSwitch = On;
    a.player.announce(a.settings, QStringLiteral("101"), An::DoorOpened);
    Clock::advance(VoiceAnnouncer::MaxDelayMs);
    QCoreApplication::sendPostedEvents(&a.player, QEvent::MetaCall);
    EXPECT_EQ(a.sound.sequences.size(), 1);

    a.player.announce(a.settings, QStringLiteral("101"), An::DoorOpened);
    Clock::advance(VoiceAnnouncer::MaxDelayMs + 1);
    QCoreApplication::sendPostedEvents(&a.player, QEvent::MetaCall);
    EXPECT_EQ(a.sound.sequences.size(), 1);
    EXPECT_EQ(a.player.droppedEvents(), 1);
    Clock::reset();
}
