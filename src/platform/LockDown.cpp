#include "platform/LockDown.h"
#include "core/settings/LocalSettings.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

LockDown::LockDown(QWidget* owner) : LockDown(owner, LocalSettings::lockdownEnabled()) {}

LockDown::LockDown(QWidget* owner, bool enabled) : QObject(owner), owner_(owner), enabled_(enabled) {
    if (!enabled_) return;
    qApp->installEventFilter(this);
    // The grab follows the window that has the keyboard: a modal dialog needs
    // its keys, and the grab window is where X delivers them.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { updateGrab(); });
}

LockDown::~LockDown() {
    releaseGrab();
    if (enabled_) qApp->removeEventFilter(this);
}

void LockDown::setLock(bool on) {
    noAltTab = on;
    noAltEsc = on;
    noAltF4 = on;
    noCtrlEsc = on;
    noWinkeys = on;
    noAppkey = on;
    noRButton = on;
    noTaskbar = on;
    updateGrab();
}

bool LockDown::blocksKey(int key, Qt::KeyboardModifiers modifiers) const {
    if (!enabled_) return false;
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    if (noAltTab && alt && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) return true;
    if (noAltEsc && alt && key == Qt::Key_Escape) return true;
    if (noAltF4 && alt && key == Qt::Key_F4) return true;
    if (noCtrlEsc && ctrl && key == Qt::Key_Escape) return true;
    if (noWinkeys) {
        switch (key) {
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R: return true;
        default: break;
        }
        // Windows key combinations (Win+R, Win+D, ...) arrive with the Meta modifier.
        if (modifiers.testFlag(Qt::MetaModifier)) return true;
    }
    if (noAppkey && key == Qt::Key_Menu) return true;
    return false;
}

bool LockDown::blocksMouseButton(Qt::MouseButton button) const {
    return enabled_ && noRButton && button == Qt::RightButton;
}

bool LockDown::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        const auto* k = static_cast<QKeyEvent*>(event);
        return blocksKey(k->key(), k->modifiers());
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return blocksMouseButton(static_cast<QMouseEvent*>(event)->button());
    case QEvent::ContextMenu: {
        const auto* c = static_cast<QContextMenuEvent*>(event);
        if (c->reason() == QContextMenuEvent::Mouse) return blocksMouseButton(Qt::RightButton);
        return enabled_ && noAppkey; // the context-menu key
    }
    case QEvent::Close:
        // Alt+F4 through the window manager reaches the owner as a spontaneous
        // close event; the program's own close() reaches it as a plain one.
        // (At the level of the platform window both look alike.) Ignored, the
        // close is refused.
        if (enabled_ && noAltF4 && event->spontaneous() && owner_ && watched == owner_) {
            event->ignore();
            return true;
        }
        return false;
    default: return false;
    }
}

bool LockDown::anyKeyBlocked() const {
    return noAltTab || noAltEsc || noAltF4 || noCtrlEsc || noWinkeys || noAppkey;
}

void LockDown::updateGrab() {
    if (!enabled_ || !anyKeyBlocked()) {
        releaseGrab();
        return;
    }
    QWindow* target = QGuiApplication::focusWindow();
    if (!target && owner_) target = owner_->windowHandle();
    if (target != grabbedWindow_) grabOn(target);
}

void LockDown::grabOn(QWindow* window) {
    releaseGrab();
    // Only on X11 does a window grab the keyboard; elsewhere the event filter
    // alone does the work.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    if (window && window->isVisible() && window->setKeyboardGrabEnabled(true)) grabbedWindow_ = window;
}

void LockDown::releaseGrab() {
    if (grabbedWindow_) grabbedWindow_->setKeyboardGrabEnabled(false);
    grabbedWindow_ = nullptr;
}
