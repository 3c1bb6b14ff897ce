#include "core/voice/WaveFile.h"
#include <QFile>
#include <QtEndian>

namespace {
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
}

WaveInfo readWaveInfo(const QString& path) {
    WaveInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return info;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return info;

    quint32 byteRate = 0;
    qint64 dataSize = -1;
    // Walk the chunks; each is a 4-byte id, a 32-bit size and the body padded to even.
    while (byteRate == 0 || dataSize < 0) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) break;
        const quint32 size = le32(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 16) return info;
            byteRate = le32(fmt.constData() + 8);
            if (size & 1) file.skip(1);
        } else if (chunk.startsWith("data")) {
            // A writer that streamed the file may leave the size too large.
            dataSize = qMin<qint64>(size, file.size() - file.pos());
            file.skip(size + (size & 1));
        } else if (!file.skip(size + (size & 1))) {
            break;
        }
    }
    if (byteRate == 0 || dataSize <= 0) return info;
    info.playable = true;
    info.durationMs = int(dataSize * 1000 / byteRate);
    return info;
}
