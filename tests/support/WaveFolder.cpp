/*
 * Lays out a wave folder for the sound tests. The constructor writes the three lists and then a
 * short silent file for each entry that names one; tests can afterwards overwrite or remove single
 * files to get damaged or missing sounds.
 */
#include "support/WaveFolder.h"
#include "core/base/Cp949.h"
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace TestSupport {

QByteArray waveBytes(int ms) {
    const quint32 rate = 8000, byteRate = rate * 2;
    // At 16000 bytes a second, 10 ms give 160 bytes of samples.
    const quint32 dataSize = byteRate * quint32(ms) / 1000;
    QByteArray b;
    auto u32 = [&b](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&b](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    // The RIFF size counts everything after its own field: 36 header bytes plus the data. For 160
    // data bytes that is 196, in a file of 204.
    b += "RIFF"; u32(36 + dataSize); b += "WAVE";
    b += "fmt "; u32(16); u16(1); u16(1); u32(rate); u32(byteRate); u16(2); u16(16);
    b += "data"; u32(dataSize); b.append(QByteArray(int(dataSize), '\0'));
    return b;
}

WaveFolder::WaveFolder(const QStringList& melody, const QStringList& out, const QStringList& door) {
    QDir(dir_.path()).mkpath(QStringLiteral("wave"));
    writeList(QStringLiteral("melody.dat"), melody);
    writeList(QStringLiteral("out.dat"), out);
    writeList(QStringLiteral("door.dat"), door);
    for (const QStringList* list : {&melody, &out, &door})
        for (const QString& entry : *list) {
            const qsizetype eq = entry.indexOf(u'=');
            // "Title=a.wav" creates a.wav; entries without "=", with nothing before it or nothing
            // after it create no file.
            if (eq > 0 && eq + 1 < entry.size()) writeFile(entry.mid(eq + 1), waveBytes());
        }
}

void WaveFolder::writeList(const QString& file, const QStringList& entries) const {
    QByteArray text;
    for (const QString& e : entries) text += toCp949(e) + "\r\n";
    writeFile(file, text);
}

void WaveFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(wave(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void WaveFolder::removeFile(const QString& name) const {
    QFile::remove(wave(name));
}

}
