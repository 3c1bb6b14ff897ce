#pragma once
// What the voice announcer hands its sounds to. The program plays through Qt
// Multimedia (QtSoundPlayer); tests put a recorder in its place.
#include <QStringList>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Stops whatever is still sounding and plays these wave files one after
    // another. Returns at once: the caller never waits for a sound.
    virtual void playSequence(const QStringList& files) = 0;
};
