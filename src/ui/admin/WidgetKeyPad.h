#pragma once
// TKeyPad: the on-screen number keys of the login dialog, one row "0".."9"
// and "<", typing into one edit. The keys never take the focus; they are
// children of the owner form, and the keypad owns and frees them.
#include <QList>
#include <QObject>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

class QWidget;

class TKeyPad : public QObject {
    Q_OBJECT
public:
    explicit TKeyPad(QWidget* owner);
    ~TKeyPad() override;

    // Set before Attach.
    int Left = 0, Top = 0;
    int KeyWidth = 28, KeyHeight = 28;
    static constexpr int Gap = 3;

    // Makes the keys and types into `edit` from then on.
    void Attach(QLineEdit* edit);

    const QList<QPointer<QToolButton>>& keys() const { return keys_; }
    QLineEdit* edit() const { return edit_; }
    void KeyClick(const QString& caption);

private:
    QWidget* owner_;
    QPointer<QLineEdit> edit_;
    QList<QPointer<QToolButton>> keys_;
};
