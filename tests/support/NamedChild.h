#pragma once
// Widgets are found as a person finds them: by the role their window names
// them with (setObjectName), not through the window's members.
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

template <class T = QObject>
T* named(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) ADD_FAILURE() << "no child named " << name;
    return found;
}
