// The journal of room signals that could not be stored yet: what one run
// keeps, the next one finds in order; what is stored leaves it.
#include "core/signal/FrameJournal.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Date and hour are fixed, so a larger minute means a later arrival.
KeptFrame frame(int minute, int code, int value) {
    return {DateTime::fromDate(2024, 7, 10, 14, minute, 0), code, value};
}
}

TEST(FrameJournal, KeptFramesOutliveTheRunInOrderUntilStored) {
    QTemporaryDir dir;
    // The data folder does not exist yet; the first append has to create it.
    const QString path = dir.filePath(QStringLiteral("data/signal-journal.txt"));
    const std::deque<KeptFrame> kept{frame(1, 129, 3), frame(2, 130, 1), frame(3, 129, 4)};
    {
        FrameJournal journal(path);
        EXPECT_TRUE(journal.isEmpty());
        for (const KeptFrame& k : kept) EXPECT_TRUE(journal.append(k));
        EXPECT_TRUE(journal.onDisk());
    }
    FrameJournal next(path); // a restart
    EXPECT_EQ(next.frames(), kept);
    next.dropFront(2);
    EXPECT_EQ(next.frames(), std::deque<KeptFrame>{kept[2]});
    // Another journal on the same path already sees the shorter list while next is still alive, so
    // dropFront() updates the file at once.
    EXPECT_EQ(FrameJournal(path).frames(), next.frames());
    next.dropFront(1);
    EXPECT_FALSE(QFile::exists(path)) << "an empty journal leaves no file";
}

TEST(FrameJournal, ACutOrForeignLineIsSkipped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("signal-journal.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const KeptFrame good = frame(5, 131, 2);
    // Only the second line is whole and valid. The third has three numbers and is refused all the
    // same; the last breaks off without a newline.
    f.write("# header\n" + FrameJournal::lineOf(good).toLatin1() + "45000 12 3\n" + "x y z\n" + "4500");
    f.close();
    EXPECT_EQ(FrameJournal(path).frames(), std::deque<KeptFrame>{good});
}

TEST(FrameJournal, KeepsInMemoryWhenTheFileCannotBeWritten) {
    // /dev/null is a device, so no folder can be made beneath it, not even by root.
    FrameJournal journal(QStringLiteral("/dev/null/data/signal-journal.txt"));
    EXPECT_FALSE(journal.append(frame(1, 129, 3)));
    EXPECT_FALSE(journal.onDisk());
    // False means not on disk, not lost: both frames are still counted below.
    EXPECT_TRUE(journal.append(frame(2, 129, 4)) == false);
    EXPECT_EQ(journal.size(), 2);
}
