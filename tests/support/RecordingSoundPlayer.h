#pragma once
// The sound card of the tests: records every sequence it is asked to play.
// Each new sequence stands for cutting off the one before.
#include "core/voice/SoundPlayer.h"
#include <QList>
#include <QStringList>

class RecordingSoundPlayer : public SoundPlayer {
public:
    void playSequence(const QStringList& files) override { sequences << files; }
    QList<QStringList> sequences;
};
