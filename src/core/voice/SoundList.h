#pragma once
// A sound list of the wave folder: CP949 text, one "key=value" entry per line,
// the value naming a wave file in the same folder.
#include <QString>
#include <QStringList>
#include <stdexcept>

// A sound list that cannot be opened; the board does not start without it.
class SoundListError : public std::runtime_error {
public:
    explicit SoundListError(const QString& message) : std::runtime_error(message.toStdString()), message(message) {}
    QString message;
};

class SoundList {
public:
    SoundList() = default;
    // Throws SoundListError when the file cannot be opened.
    static SoundList load(const QString& path);
    static SoundList parse(const QByteArray& cp949Text);

    // The value of the first entry whose key matches, letters in any case;
    // empty when there is none.
    QString value(const QString& key) const;
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};
