#include "core/voice/VoiceAnnouncer.h"
#include "core/rooms/Room.h"
#include "core/voice/SoundPlayer.h"
#include "core/voice/WaveFile.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include <utility>

QStringList TRVoice::files() const {
    QStringList out;
    if (Melody && !FirstFile.isEmpty()) out << FirstFile;
    if (Voice && !SecondFile.isEmpty()) out << SecondFile;
    return out;
}

TWMAPlayer::TWMAPlayer(const QString& programDir, SoundPlayer* output, QObject* parent)
    : QObject(parent), output_(output) {
    waveDir_ = programDir;
    if (!waveDir_.isEmpty() && !waveDir_.endsWith(u'/')) waveDir_ += u'/';
    waveDir_ += QStringLiteral("wave/");
    melody_ = SoundList::load(waveDir_ + QStringLiteral("melody.dat"));
    out_ = SoundList::load(waveDir_ + QStringLiteral("out.dat"));
    door_ = SoundList::load(waveDir_ + QStringLiteral("door.dat"));
}

void TWMAPlayer::Announce(const TGlobal& settings, const QString& num, int code) {
    MelodyOn = IsFlagOn(settings.Melody);
    VoiceOn = IsFlagOn(settings.Voice);
    Play(num, code);
}

void TWMAPlayer::Announce(const TRoom& room, int code) {
    if (room.List && room.List->Global) Announce(*room.List->Global, room.Num, code);
    else Play(room.Num, code);
}

QString TWMAPlayer::waveFile(const QString& listValue) const {
    if (listValue.isEmpty()) return {};
    // Lists copied from the old front-desk computers may use backslashes.
    QString name = listValue;
    name.replace(u'\\', u'/');
    return waveDir_ + name;
}

TRVoice TWMAPlayer::Choose(const QString& num, int code) const {
    TRVoice v;
    v.Melody = MelodyOn;
    v.Voice = VoiceOn;
    switch (code) {
    case 1: case 2: case 3: case 27: case 28: case 29: case 30:
        // Check-ins, morning calls, unpaid amounts, cars and day-use overruns
        // sound whatever the switches say: one file from the melody list.
        v.Voice = true;
        v.SecondFile = waveFile(melody_.value(QString::number(code)));
        break;
    case 14:
        v.FirstFile = waveFile(melody_.value(QStringLiteral("14")));
        v.SecondFile = waveFile(out_.value(num));
        break;
    case 24:
        v.FirstFile = waveFile(melody_.value(QStringLiteral("24")));
        v.SecondFile = waveFile(door_.value(num));
        break;
    default:
        v.Melody = false;
        v.Voice = false;
        break;
    }
    return v;
}

void TWMAPlayer::Play(const QString& num, int code) {
    // A missing, empty or foreign file is silence, not an error.
    for (const QString& f : Choose(num, code).files())
        if (ReadWaveInfo(f).playable) pending_ << f;
    if (pending_.isEmpty() || flushPosted_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(this, &TWMAPlayer::Flush, Qt::QueuedConnection);
}

void TWMAPlayer::Flush() {
    flushPosted_ = false;
    if (pending_.isEmpty()) return;
    const QStringList files = std::exchange(pending_, {});
    if (output_) output_->playSequence(files);
}
