/*
 * Checks the wave reader against small files built in memory, then the shipped sounds with that
 * same reader. The first test writes each byte pattern to a temporary folder and reads back
 * whether it is playable and how long it lasts. The second loads the real sound lists through
 * VoiceAnnouncer, turns codes and room numbers into file names and passes those files to
 * readWaveInfo. A recording player takes the place of the sound output, so the closing check-out
 * can be counted in files.
 */
#include "support/TestSupport.h"
#include "core/voice/VoiceAnnouncer.h"
#include "core/voice/WaveFile.h"
#include "support/RecordingSoundPlayer.h"
#include "support/WaveFolder.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WaveFile, TellsSoundsFromOtherFiles) {
    QByteArray withList = TestSupport::waveBytes(250);
    // A LIST chunk before the data, as sox writes one.
    withList.insert(36, QByteArray("LIST\x05\x00\x00\x00" "abcde\x00", 14));
    QByteArray oddFmt = TestSupport::waveBytes(10);
    // The data chunk starts at byte 36, so a cut at 40 leaves its four id bytes and takes away its
    // size.
    QByteArray truncated = TestSupport::waveBytes(100).left(40);
    struct Case { const char* what; QByteArray bytes; bool playable; int durationMs; };
    const Case cases[] = {
        {"plain PCM", TestSupport::waveBytes(500), true, 500},
        {"chunk before data", withList, true, 250},
        {"no data", TestSupport::waveBytes(0), false, 0},
        {"header only", truncated, false, 0},
        {"RIFF but not WAVE", QByteArray("RIFF\x04\x00\x00\x00" "AVI ", 12), false, 0},
        {"text", QByteArray("101=out101.wav"), false, 0},
        {"empty", QByteArray(), false, 0},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // The cases share one file name, so each open truncates what the last one left. The file
        // is closed before it is read, because QFile may still hold written bytes in its buffer.
        const QString path = dir.filePath(QStringLiteral("f.wav"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        const WaveInfo info = readWaveInfo(path);
        EXPECT_EQ(info.playable, c.playable) << c.what;
        EXPECT_EQ(info.durationMs, c.durationMs) << c.what;
    }
    EXPECT_FALSE(readWaveInfo(dir.filePath(QStringLiteral("none.wav"))).playable);
    EXPECT_FALSE(readWaveInfo(dir.path()).playable); // a folder, as an empty list value would name
}

// The sound set shipped with the program: rooms 101 to 120.
TEST(SoundSet, EveryListedSoundOfTheShippedSetPlays) {
    // The path ends in a slash because "wave/" is appended to it directly below.
    const QString programDir = (TestSupport::sourceDir() + QStringLiteral("/assets/"));
    RecordingSoundPlayer sound;
    VoiceAnnouncer player(programDir, &sound);
    const QString wave = programDir + QStringLiteral("wave/");
    for (int code : {1, 2, 3, 14, 24, 27, 28, 29, 30}) {
        const QString file = player.melodyList().value(QString::number(code));
        ASSERT_FALSE(file.isEmpty()) << code;
        const WaveInfo info = readWaveInfo(wave + file);
        EXPECT_TRUE(info.playable) << code;
        EXPECT_GT(info.durationMs, 100) << code;
        EXPECT_LT(info.durationMs, 4000) << code;
    }
    for (int room = 101; room <= 120; ++room) {
        for (const SoundList* list : {&player.outList(), &player.doorList()}) {
            const QString file = list->value(QString::number(room));
            ASSERT_FALSE(file.isEmpty()) << room;
            EXPECT_TRUE(readWaveInfo(wave + file).playable) << room;
        }
    }
    // Room 121 lies one past the shipped set: a number that is not listed gives an empty name, not
    // an error.
    EXPECT_TRUE(player.outList().value(QStringLiteral("121")).isEmpty());
    // A check-out of room 105 with both switches on: melody, then "105호 퇴실입니다".
    player.play(QStringLiteral("105"), Announcement::CheckOut);
    // Hands the queued files over at once; no event loop runs in this test to do it.
    player.flushFrames();
    ASSERT_EQ(sound.sequences.size(), 1);
    EXPECT_EQ(sound.sequences[0].size(), 2);
}
