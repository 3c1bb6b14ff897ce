#pragma once
// A program folder with a wave/ folder of tiny sound files and the three sound
// lists, written as the installer writes them (CP949, CR LF).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

// A valid PCM wave file: 8 kHz mono 16-bit, `ms` milliseconds of silence.
QByteArray waveBytes(int ms = 10);

class WaveFolder {
public:
    // Every file named by a list is created as a valid wave file unless
    // written otherwise afterwards.
    WaveFolder(const QStringList& melody, const QStringList& out, const QStringList& door);
    QString dir() const { return dir_.path() + u'/'; } // like the program folder
    QString wave(const QString& name) const { return dir() + QStringLiteral("wave/") + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    void removeFile(const QString& name) const;

private:
    void writeList(const QString& file, const QStringList& entries) const;
    QTemporaryDir dir_;
};

}
