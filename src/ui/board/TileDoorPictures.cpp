/*
 * Finds or creates the one picture cache under a room list and loads each file name on its first
 * request.
 */
#include "ui/board/TileDoorPictures.h"
#include "core/rooms/RoomList.h"

TileDoorPictures::TileDoorPictures(RoomList& list) : QObject(&list), list_(list) {
    setObjectName(QStringLiteral("doorPictures"));
}

TileDoorPictures& TileDoorPictures::of(RoomList& list) {
    auto* p = list.findChild<TileDoorPictures*>(QStringLiteral("doorPictures"), Qt::FindDirectChildrenOnly);
    return p ? *p : *new TileDoorPictures(list);
}

const QPixmap& TileDoorPictures::picture(bool closed) {
    return load(closed ? list_.doorCloseImage : list_.doorOpenImage);
}

const QPixmap& TileDoorPictures::load(const QString& file) {
    auto it = cache_.find(file);
    if (it == cache_.end()) {
        ++loads_;
        // Null pixmaps are cached too, so an unreadable file is not tried again. Use the returned
        // reference before the next insertion.
        it = cache_.insert(file, file.isEmpty() ? QPixmap() : QPixmap(file));
    }
    return *it;
}
