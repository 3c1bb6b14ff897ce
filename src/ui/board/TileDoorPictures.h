#pragma once
// The door pictures, loaded once per file and shared by all tiles. The cache
// hangs on the room list, so it lives exactly as long as the pictures' owner.
#include <QHash>
#include <QObject>
#include <QPixmap>

class RoomList;

class TileDoorPictures : public QObject {
    Q_OBJECT
public:
    static TileDoorPictures& of(RoomList& list);
    // The room list's open or closed picture (null when it names no readable file).
    const QPixmap& picture(bool closed);
    int loads() const { return loads_; } // files read so far

private:
    explicit TileDoorPictures(RoomList& list);
    const QPixmap& load(const QString& file);
    RoomList& list_;
    QHash<QString, QPixmap> cache_;
    int loads_ = 0;
};
