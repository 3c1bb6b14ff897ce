#pragma once
// LockDown: the workstation lock-down of the front-desk computer. It keeps
// the property names of the lock-down pack the program was built around; the
// program switches eight of them together (SetLock). While they are on, the
// blocked keys and the right mouse button are swallowed before any window of
// the program sees them, a close request from the window system (Alt+F4) for
// the owner window is refused, and on X11 the keyboard is grabbed so that the
// window manager does not see Alt+Tab and the like either.
//
// Linux has no taskbar or start menu of ours to hide: a kiosk session with
// the program as its only client takes their place (docs/kiosk.md). The
// per-computer setting [system] lockdown=false switches all of it off, so
// that development machines are never locked.
#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

class LockDown : public QObject {
    Q_OBJECT
public:
    // enabled: the per-computer setting; when false nothing is ever blocked.
    explicit LockDown(QWidget* owner, bool enabled);
    explicit LockDown(QWidget* owner); // enabled from [system] lockdown
    ~LockDown() override;

    // The pack's properties; all start off.
    bool noCtrlAltDel = false;
    bool noAltTab = false;
    bool noAltEsc = false;
    bool noAltF4 = false;
    bool noCtrlEsc = false;
    bool noWinkeys = false;
    bool noAppkey = false;
    bool noRButton = false;
    bool noTaskbar = false;
    bool noTaskLinks = false;
    bool noTaskTray = false;
    bool noStartbutton = false;
    bool noDesktop = false;
    bool replaceStartmenu = false;

    // Switches noAltTab, noAltEsc, noAltF4, noCtrlEsc, noWinkeys, noAppkey,
    // noRButton and noTaskbar, in that order, to `on`. Ctrl+Alt+Del (and the
    // X server's own keys) stay available.
    void setLock(bool on);

    bool enabled() const { return enabled_; }
    bool keyboardGrabbed() const { return grabbedWindow_ != nullptr; }
    QWindow* grabWindow() const { return grabbedWindow_; }

    // What is swallowed with the properties as they are now.
    bool blocksKey(int key, Qt::KeyboardModifiers modifiers) const;
    bool blocksMouseButton(Qt::MouseButton button) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool anyKeyBlocked() const;
    void updateGrab();
    void grabOn(QWindow* window);
    void releaseGrab();

    QPointer<QWidget> owner_;
    bool enabled_;
    QPointer<QWindow> grabbedWindow_;
};
