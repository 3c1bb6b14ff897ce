#pragma once
// What the windows and entry dialogs share: amount spin boxes, day pickers, memo
// lines as stored (CR LF) and the failure texts.
#include <QString>

class QDateEdit;
class QSpinBox;
class QWidget;

// A day chooser with its calendar, showing yyyy-MM-dd (a DayPicker).
QDateEdit* makeDayPicker(QWidget* parent);
// 0..max, 1000 per click, typing allowed, grouped digits.
QSpinBox* makeAmountSpin(QWidget* parent, int max, int step = 1000);
QString toStoredLines(const QString& text);   // "\n" → "\r\n"
QString fromStoredLines(const QString& text); // "\r\n" → "\n"
// A window's rows could not be read (detail: the database's own words).
QString readFailedText(const QString& detail);
// Printing after a failed read would put an empty sheet on paper as if
// nothing had happened: it is refused with this.
QString printAfterReadFailedText();
// A save or delete the database refused: nothing was changed.
QString saveFailedText();
QString deleteFailedText();
void centreOnScreen(QWidget* w);
