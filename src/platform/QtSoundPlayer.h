#pragma once
// The program's sound player: plays a sequence of wave files through Qt
// Multimedia without ever blocking the board.
#include "core/voice/SoundPlayer.h"
#include <QObject>
#include <QTimer>

class QSoundEffect;

class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;
    void playSequence(const QStringList& files) override;

    // The file sounding now; empty when the sequence is over.
    QString current() const { return current_; }
    QStringList remaining() const { return queue_; }

private:
    void playNext();
    void playNextLater(quint64 step);

    QSoundEffect* effect_ = nullptr;
    QStringList queue_;
    QString current_;
    QTimer guard_;
    quint64 step_ = 0;
};
