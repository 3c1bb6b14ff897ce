#pragma once
// What the windows and entry dialogs share: amount spin boxes, day pickers, memo
// lines as stored (CR LF), the memo's byte limit and the failure texts.
#include <QString>

class QDateEdit;
class QSpinBox;
class QWidget;

// A day chooser with its calendar, showing yyyy-MM-dd.
QDateEdit* MakeDayPicker(QWidget* parent);
// 0..max, 1000 per click, typing allowed, grouped digits.
QSpinBox* MakeAmountSpin(QWidget* parent, int max, int step = 1000);
QString ToStoredLines(const QString& text);   // "\n" → "\r\n"
QString FromStoredLines(const QString& text); // "\r\n" → "\n"
// False, after telling the operator, when the memo is longer than its
// column in CP949 bytes.
bool MemoFits(const QString& memo, int maxBytes);
// A save or delete the database refused: nothing was changed.
QString SaveFailedText();
QString DeleteFailedText();
void CentreOnScreen(QWidget* w);
