#pragma once
// The small value helpers every statement, report and rule of the system uses.
#include "data/DateTime.h"
#include <QString>
#include <QStringList>

// SQL literals. Texts lose their single quotes (never doubled): that is how
// stored rows have always been written, so readers can rely on it.
QString StripQuotes(const QString& text);
QString SqlText(const QString& text);
QString SqlDateTime(TDateTime t);
QString SqlDate(TDateTime t);
QString SqlTime(TDateTime t);

// Display texts.
QString ShortDateTimeText(TDateTime t);    // "mm-dd hh:mm", empty for no date
QString ShortDateTimeSecText(TDateTime t); // "mm-dd hh:mm:ss"
QString LongDateTimeText(TDateTime t);     // "yyyy-mm-dd hh:mm"
QString MinSecText(int seconds);           // "MM:SS"
QString HmsText(int seconds);              // "HH:MM:SS"

// Settings flags: 1 on, 2 off; anything but 1 reads as off.
bool IsFlagOn(int value);
int FlagValue(bool on);

// Business rules.
bool IsFridayNight(TDateTime t);
bool IsSaturdayNight(TDateTime t);
bool IsWeekendRateTime(bool saturdayFlag, bool fridayFlag, TDateTime t);
TDateTime BusinessDayStart(TDateTime closeTime, TDateTime day);
TDateTime BusinessDayEnd(TDateTime closeTime, TDateTime day);

// Text helpers.
bool EndsWithWideChar(const QByteArray& cp949);
bool EndsWithWideChar(const QString& text);
int LastCharPos(QChar ch, const QString& text);
void SplitLines(const QString& text, QStringList& lines);

// Message boxes. They go through one replaceable handler so that the domain
// can ask and tell without a screen; the program installs real boxes.
void ShowInfo(const QString& text);
bool AskConfirm(const QString& text, int x = 0, int y = 0);

// Operator password of account k (0-based position in OperatorAccounts).
bool CheckOperatorPassword(int k, const QString& text);
