#pragma once
// The entry dialogs' one check of what was typed before anything is stored:
// every text must fit its column in CP949 bytes and hold only characters
// CP949 has. A refusal is told once, naming each field that does not fit;
// the dialog keeps what was typed.
#include <QString>
#include <QVector>

class QWidget;

struct TypedText {
    QString field;             // the field's label, as the dialog shows it
    QString text;              // what will be stored
    int maxBytes = 0;          // the column's size in CP949 bytes; 0: no limit
    QWidget* widget = nullptr; // takes the focus when the text is refused
};

// True when every text can be stored. Otherwise one message names every
// refused field with its limit and the characters that cannot be stored, the
// first refused widget takes the focus, and false is returned.
bool typedTextsFit(const QVector<TypedText>& texts);
