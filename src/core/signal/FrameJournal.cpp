/*
 * Keeps waiting room signals in a queue in memory and mirrors them to a text file. Construction
 * loads the file, an append adds one line and forces it to the disk, and a drop from the front
 * rewrites the file. After a failed write, appends go to memory alone until a later drop rewrites
 * the file successfully.
 */
#include "core/signal/FrameJournal.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {
// Written before the first frame: what the file is, for whoever finds it.
const char Header[] = "# innboard: room signals that were not stored yet (arrival ms, room code, value)\n";

bool syncedAppend(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Checked before the open, which creates a missing file; the header thus goes in once, ahead
    // of the first frame.
    const bool fresh = !f.exists() || f.size() == 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    QByteArray all = fresh ? QByteArray(Header) + bytes : bytes;
    if (f.write(all) != all.size() || !f.flush()) return false;
    // flush() hands the bytes to the kernel; fdatasync waits until the disk has them, which a
    // restart after a power cut depends on.
    return fdatasync(f.handle()) == 0;
}
}

FrameJournal::FrameJournal(QString path) : path_(std::move(path)) {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return;
    QTextStream in(&f);
    while (!in.atEnd()) {
        KeptFrame k;
        if (parseLine(in.readLine(), k)) frames_.push_back(k);
    }
    if (!frames_.empty())
        fprintf(stderr, "signal journal: %d room signals of an earlier run wait to be stored (%s)\n", size(),
                qPrintable(path_));
}

QString FrameJournal::lineOf(const KeptFrame& f) {
    return QStringLiteral("%1 %2 %3\n").arg(f.arrival.ms()).arg(f.code).arg(f.value);
}

bool FrameJournal::parseLine(const QString& line, KeptFrame& out) {
    if (line.startsWith(u'#')) return false;
    const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3) return false; // a line cut short by a crash, or noise
    bool ok[3];
    const qint64 ms = parts[0].toLongLong(&ok[0]);
    const int code = parts[1].toInt(&ok[1]);
    const int value = parts[2].toInt(&ok[2]);
    // "1000 130 5" passes, while "1000 90 5" is skipped because its code is below 128.
    if (!ok[0] || !ok[1] || !ok[2] || code < 128 || code > 255 || value < 0 || value > 255) return false;
    out = {DateTime::fromMs(ms), code, value};
    return true;
}

bool FrameJournal::append(const KeptFrame& frame) {
    frames_.push_back(frame);
    if (!onDisk_) return false; // the file misses frames already: memory holds them in order
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (syncedAppend(path_, lineOf(frame).toLatin1())) return true;
    onDisk_ = false;
    fprintf(stderr, "signal journal: %s cannot be written; room signals are kept in memory only\n", qPrintable(path_));
    return false;
}

void FrameJournal::dropFront(int count) {
    // Clamping keeps the erase below inside the queue when the count exceeds what is held.
    count = std::min(count, size());
    if (count <= 0) return;
    frames_.erase(frames_.begin(), frames_.begin() + count);
    // The new file comes from memory, so it also gains frames that an earlier append could not
    // write; success here lets appends reach the file again.
    onDisk_ = rewrite();
}

bool FrameJournal::rewrite() {
    if (frames_.empty()) return !QFile::exists(path_) || QFile::remove(path_);
    QSaveFile f(path_); // the old file stays until the new one is complete
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray all(Header);
    for (const KeptFrame& k : frames_) all += lineOf(k).toLatin1();
    return f.write(all) == all.size() && f.commit();
}
