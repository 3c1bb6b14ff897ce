// The program's player on this machine's (absent) sound card: it must take
// sequences, skip what cannot sound and let a new sequence cut in, never blocking.
#include "platform/QtSoundPlayer.h"
#include "support/WaveFolder.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(QtSoundPlayer, SkipsSilentFilesAndANewSequenceCutsIn) {
    TestSupport::WaveFolder folder({QStringLiteral("1=a.wav"), QStringLiteral("2=b.wav"), QStringLiteral("3=c.wav")}, {}, {});
    folder.writeFile(QStringLiteral("text.wav"), QByteArray("not a sound"));
    const QString a = folder.wave(QStringLiteral("a.wav")), b = folder.wave(QStringLiteral("b.wav")),
                  c = folder.wave(QStringLiteral("c.wav"));

    QtSoundPlayer player;
    player.playSequence({folder.wave(QStringLiteral("missing.wav")), folder.wave(QStringLiteral("text.wav")), a, b});
    EXPECT_EQ(player.current(), a);
    EXPECT_EQ(player.remaining(), QStringList{b});
    QCoreApplication::processEvents();

    player.playSequence({c});
    EXPECT_EQ(player.current(), c);
    EXPECT_TRUE(player.remaining().isEmpty());

    player.playSequence({folder.wave(QStringLiteral("missing.wav"))});
    EXPECT_TRUE(player.current().isEmpty());
    QCoreApplication::processEvents();
}
