/*
 * Puts a row of eleven buttons, the digits and "<", on the owner widget and turns clicks into
 * edits of one line edit. attach builds the row and keyClick changes the text at its end, wherever
 * the cursor was.
 */
#include "ui/admin/KeyPad.h"
#include <QFont>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

KeyPad::KeyPad(QWidget* owner) : QObject(owner), owner_(owner) {}

KeyPad::~KeyPad() {
    // The buttons are children of the owner, which may have deleted them already; the QPointer is
    // then null and the delete does nothing.
    for (const QPointer<QToolButton>& key : keys_) delete key.data();
}

void KeyPad::attach(QLineEdit* edit) {
    edit_ = edit;
    for (const QPointer<QToolButton>& key : keys_) delete key.data();
    keys_.clear();
    QFont face(QStringLiteral("굴림체"), 12, QFont::Bold);
    face.setStyleHint(QFont::Monospace);
    for (int i = 0; i <= 10; ++i) {
        const QString caption = i < 10 ? QString::number(i) : QStringLiteral("<");
        auto* key = new QToolButton(owner_);
        key->setText(caption);
        key->setFont(face);
        key->setCursor(Qt::PointingHandCursor);
        // Keeps the focus in the edit during a click; otherwise keyClick would clear the text at
        // each key.
        key->setFocusPolicy(Qt::NoFocus);
        // Position and size are read here, so they must be set before attach.
        key->setGeometry(keysLeft + i * (keyWidth + Gap), keysTop, keyWidth, keyHeight);
        connect(key, &QToolButton::clicked, this, [this, caption] { keyClick(caption); });
        key->show();
        keys_.append(key);
    }
}

void KeyPad::keyClick(const QString& caption) {
    if (!edit_) return;
    // A key pressed while the focus is elsewhere starts the entry anew.
    if (edit_->window()->focusWidget() != edit_) {
        edit_->clear();
        edit_->setFocus();
    }
    QString text = edit_->text();
    if (caption == QLatin1String("<"))
        text.chop(1);
    else
        text += caption;
    edit_->setText(text);
    edit_->setCursorPosition(int(text.size()));
}
