#include "core/voice/VoiceAnnouncer.h"
#include "core/rooms/Room.h"
#include "core/voice/SoundPlayer.h"
#include "core/voice/WaveFile.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include <utility>

QStringList VoiceChoice::files() const {
    QStringList out;
    if (melodySwitch && !firstFile.isEmpty()) out << firstFile;
    if (voiceSwitch && !secondFile.isEmpty()) out << secondFile;
    return out;
}

VoiceAnnouncer::VoiceAnnouncer(const QString& programDir, SoundPlayer* output, QObject* parent)
    : QObject(parent), output_(output) {
    waveDir_ = programDir;
    if (!waveDir_.isEmpty() && !waveDir_.endsWith(u'/')) waveDir_ += u'/';
    waveDir_ += QStringLiteral("wave/");
    melody_ = SoundList::load(waveDir_ + QStringLiteral("melody.dat"));
    out_ = SoundList::load(waveDir_ + QStringLiteral("out.dat"));
    door_ = SoundList::load(waveDir_ + QStringLiteral("door.dat"));
}

void VoiceAnnouncer::announce(const SettingsRecord& settings, const QString& num, Announcement code) {
    melodyOn = isFlagOn(settings.melodySwitch);
    voiceOn = isFlagOn(settings.voiceSwitch);
    play(num, code);
}

void VoiceAnnouncer::announce(const Room& room, Announcement code) {
    if (room.roomList && room.roomList->settingsRecord) announce(*room.roomList->settingsRecord, room.roomNumber, code);
    else play(room.roomNumber, code);
}

QString VoiceAnnouncer::waveFile(const QString& listValue) const {
    if (listValue.isEmpty()) return {};
    // Lists copied from the old front-desk computers may use backslashes.
    QString name = listValue;
    name.replace(u'\\', u'/');
    return waveDir_ + name;
}

VoiceChoice VoiceAnnouncer::choose(const QString& num, Announcement code) const {
    VoiceChoice v;
    v.melodySwitch = melodyOn;
    v.voiceSwitch = voiceOn;
    // The sound lists are keyed by the stored number of the announcement.
    const QString key = QString::number(storedCode(code));
    using enum Announcement;
    switch (code) {
    case DayUse: case Overnight: case LongStay: case MorningCall: case Deferred: case Car: case DayUseOver:
        // Check-ins, morning calls, unpaid amounts, cars and day-use overruns
        // sound whatever the switches say: one file from the melody list.
        v.voiceSwitch = true;
        v.secondFile = waveFile(melody_.value(key));
        break;
    case CheckOut:
        v.firstFile = waveFile(melody_.value(key));
        v.secondFile = waveFile(out_.value(num));
        break;
    case DoorOpened:
        v.firstFile = waveFile(melody_.value(key));
        v.secondFile = waveFile(door_.value(num));
        break;
    default:
        v.melodySwitch = false;
        v.voiceSwitch = false;
        break;
    }
    return v;
}

namespace {
// The codes a check-out raises after its first one, for the same room.
bool continuesEvent(std::optional<Announcement> last, Announcement code) {
    using enum Announcement;
    return (code == CheckOut && last == Deferred) || (code == Car && (last == CheckOut || last == Deferred));
}
}

void VoiceAnnouncer::play(const QString& num, Announcement code) {
    const bool sameEvent = !pending_.empty() && num == lastNum_ && continuesEvent(lastCode_, code);
    lastNum_ = num;
    lastCode_ = code;
    // A missing, empty or foreign file is silence, not an error.
    QStringList files;
    for (const QString& f : choose(num, code).files())
        if (readWaveInfo(f).playable) files << f;
    if (files.isEmpty()) return; // a silent event cuts nothing off
    if (sameEvent) pending_.back().files << files;
    else pending_.push_back({files, Clock::now().ms()});
    if (flushPosted_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(this, &VoiceAnnouncer::flushFrames, Qt::QueuedConnection);
}

void VoiceAnnouncer::flushFrames() {
    flushPosted_ = false;
    if (pending_.empty()) return;
    std::vector<PendingEvent> events = std::exchange(pending_, {});
    lastNum_.clear();
    lastCode_.reset();
    // A burst plays its newest event only, and only while it is still news.
    PendingEvent newest = std::move(events.back());
    dropped_ += int(events.size()) - 1;
    const int64_t late = Clock::now().ms() - newest.atMs;
    if (late > MaxDelayMs) {
        ++dropped_;
        return;
    }
    if (output_) output_->playSequence(newest.files);
}
