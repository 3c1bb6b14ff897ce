#include "platform/QtSoundPlayer.h"
#include "core/voice/WaveFile.h"
#include <QSoundEffect>
#include <QUrl>

namespace {
// Grace beyond a file's own length before the next file starts anyway.
constexpr int GuardSlackMs = 300;
}

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {
    guard_.setSingleShot(true);
    connect(&guard_, &QTimer::timeout, this, [this] { playNext(); });
}

QtSoundPlayer::~QtSoundPlayer() {
    if (effect_) effect_->stop();
}

void QtSoundPlayer::playSequence(const QStringList& files) {
    queue_ = files;
    playNext();
}

void QtSoundPlayer::playNextLater(quint64 step) {
    // Effects report from inside their own calls; move on from the event loop,
    // and only if no newer sequence or file has started meanwhile.
    QMetaObject::invokeMethod(this, [this, step] { if (step == step_) playNext(); }, Qt::QueuedConnection);
}

void QtSoundPlayer::playNext() {
    ++step_;
    guard_.stop();
    current_.clear();
    if (effect_) {
        effect_->disconnect(this);
        effect_->stop();
        effect_->deleteLater();
        effect_ = nullptr;
    }
    while (!queue_.isEmpty()) {
        const QString file = queue_.takeFirst();
        const WaveInfo info = readWaveInfo(file);
        if (!info.playable) continue;
        current_ = file;
        effect_ = new QSoundEffect(this);
        const quint64 step = step_;
        connect(effect_, &QSoundEffect::playingChanged, this, [this, step] {
            if (effect_ && !effect_->isPlaying() && effect_->status() == QSoundEffect::Ready) playNextLater(step);
        });
        connect(effect_, &QSoundEffect::statusChanged, this, [this, step] {
            if (effect_ && effect_->status() == QSoundEffect::Error) playNextLater(step);
        });
        effect_->setSource(QUrl::fromLocalFile(file));
        effect_->play();
        // Without a sound card an effect may never report its end: the file's
        // own length decides when the next one starts.
        guard_.start(info.durationMs + GuardSlackMs);
        return;
    }
}
