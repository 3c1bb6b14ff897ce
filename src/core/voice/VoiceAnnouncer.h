#pragma once
// The voice announcer: turns an action code and a room number into up to two
// wave files (a melody, then a voice) and hands them to the sound player.
//
// Announcements raised while the board handles one event (a check-out raises
// 28, 14 and 29 together) are gathered and played one after another in the
// order raised; the sounds of a later event cut off whatever still sounds.
// Nothing here waits for a sound.
//
// The sounds go to the player once the event loop comes round (Flush). When
// several events came in one burst by then, only the newest event that
// sounds is played, not a backlog; an event whose sounds could not start
// within MaxDelayMs of it (on the board's Clock) is dropped.
#include "core/rooms/RoomCodes.h"
#include "core/voice/SoundList.h"
#include <QObject>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class SoundPlayer;
class SettingsRecord;
class Room;

// One announcement: its own copies of the two switches and the two files.
struct VoiceChoice {
    bool melodySwitch = false, voiceSwitch = false;
    QString firstFile;  // the melody; empty when its list has no entry
    QString secondFile; // the voice; empty when its list has no entry
    // The files that sound, in order: the melody if its switch is on, then
    // the voice if its switch is on.
    QStringList files() const;
};

class VoiceAnnouncer : public QObject {
    Q_OBJECT
public:
    // Reads wave/melody.dat, wave/out.dat and wave/door.dat under the program
    // folder; throws SoundListError when one of them cannot be opened.
    explicit VoiceAnnouncer(const QString& programDir, SoundPlayer* output = nullptr, QObject* parent = nullptr);
    void setOutput(SoundPlayer* output) { output_ = output; }

    bool melodyOn = true;
    bool voiceOn = true;

    // A room's announcement: the switches follow the settings Melody and Voice.
    void announce(const SettingsRecord& settings, const QString& num, Announcement code);
    void announce(const Room& room, Announcement code);

    // What an announcement of `code` for room `num` plays with the current switches.
    VoiceChoice choose(const QString& num, Announcement code) const;
    // Queues the announcement's playable files; the queue goes to the sound
    // player once the current event has been handled (or at Flush).
    void play(const QString& num, Announcement code);
    void flushFrames();

    // An announcement that has not started this long after its event is dropped.
    static constexpr int64_t MaxDelayMs = 3000;
    // Events whose sounds were dropped for a newer one or for being late.
    int droppedEvents() const { return dropped_; }

    const SoundList& melodyList() const { return melody_; }
    const SoundList& outList() const { return out_; }
    const SoundList& doorList() const { return door_; }

private:
    QString waveFile(const QString& listValue) const;

    QString waveDir_;
    SoundList melody_, out_, door_;
    SoundPlayer* output_;
    // The events waiting for the next Flush, oldest first: one check-out's
    // deferred amount, check-out and car are one event (the same room, raised in that order).
    struct PendingEvent {
        QStringList files;
        int64_t atMs; // Clock ms when raised
    };
    std::vector<PendingEvent> pending_;
    QString lastNum_;
    std::optional<Announcement> lastCode_;
    bool flushPosted_ = false;
    int dropped_ = 0;
};
