#pragma once
// KeyPad: the on-screen number keys of the login dialog, one row "0".."9"
// and "<", typing into one edit. The keys never take the focus; they are
// children of the owner form, and the keypad owns and frees them.
#include <QList>
#include <QObject>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

class QWidget;

class KeyPad : public QObject {
    Q_OBJECT
public:
    explicit KeyPad(QWidget* owner);
    ~KeyPad() override;

    // Set before Attach.
    int keysLeft = 0, keysTop = 0;
    int keyWidth = 28, keyHeight = 28;
    static constexpr int Gap = 3;

    // Makes the keys and types into `edit` from then on.
    void attach(QLineEdit* edit);

    const QList<QPointer<QToolButton>>& keys() const { return keys_; }
    QLineEdit* edit() const { return edit_; }
    void keyClick(const QString& caption);

private:
    QWidget* owner_;
    QPointer<QLineEdit> edit_;
    QList<QPointer<QToolButton>> keys_;
};
