#pragma once
// Just enough of the RIFF WAVE format to tell a playable sound file from a
// missing, empty or foreign one, and to know how long it sounds.
#include <QString>

struct WaveInfo {
    bool playable = false; // RIFF WAVE with a format chunk and a non-empty data chunk
    int durationMs = 0;
};

WaveInfo readWaveInfo(const QString& path);
