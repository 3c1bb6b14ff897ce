/*
 * Replaces an installed file in two stages: the current one is copied to the backup folder, and
 * only if that succeeds is the new one renamed over it. Both stages finish and sync a temporary
 * file before its rename, and each failure returns a text at once.
 */
#include "core/update/FileReplace.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// Call it directly after the failed system call, since later calls may change errno.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The copy is made under a temporary name and renamed, so that a broken
// copy never stands as the backup.
QString backUp(const QString& installed, const QDir& program, const QString& name) {
    if (!QFileInfo::exists(installed)) return {}; // nothing installed yet: nothing to keep
    if (!program.mkpath(QStringLiteral("backup"))) return QStringLiteral("cannot create the backup folder");
    const QString target = program.filePath(QStringLiteral("backup/") + name);
    QTemporaryFile copy(program.filePath(QStringLiteral("backup/.") + name + QStringLiteral(".XXXXXX")));
    QFile source(installed);
    if (!copy.open() || !source.open(QIODevice::ReadOnly)) return QStringLiteral("cannot copy to the backup folder");
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        // An empty block before the end of the source means a read error; without this test the
        // loop would never end.
        if (block.isEmpty() || copy.write(block) != block.size()) return QStringLiteral("cannot copy to the backup folder");
    }
    // flush() hands Qt's buffer to the system and fsync() puts it on disk. Both come before the
    // rename, so that after a power cut the backup name does not stand for unwritten data.
    if (!copy.flush() || ::fsync(copy.handle()) != 0) return QStringLiteral("cannot write the backup: ") + systemError();
    copy.setPermissions(source.permissions());
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return QStringLiteral("cannot name the backup: ") + systemError();
    // The temporary name is gone after the rename. On the earlier returns auto-remove stays on and
    // clears away the partial copy.
    copy.setAutoRemove(false);
    return {};
}
}

namespace FileReplace {
QString putInPlace(QTemporaryFile& newFile, const QString& programDir, const QString& name) {
    const QDir program(programDir);
    const QString installed = program.filePath(name);
    if (const QString why = backUp(installed, program, name); !why.isEmpty()) return why;
    const QFileInfo old(installed);
    // A QTemporaryFile is created for its owner alone, so without this an installed program would
    // lose its execute bit. A first install gets 0644.
    newFile.setPermissions(old.exists() ? QFile(installed).permissions()
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!newFile.flush() || ::fsync(newFile.handle()) != 0) return QStringLiteral("cannot write the new file: ") + systemError();
    // rename(2) replaces the directory entry in one step; the running
    // program keeps the old file open until it ends.
    if (std::rename(QFile::encodeName(newFile.fileName()).constData(), QFile::encodeName(installed).constData()) != 0)
        return QStringLiteral("cannot put the new file in place: ") + systemError();
    newFile.setAutoRemove(false);
    return {};
}
}
