/*
 * Small helpers for building entry widgets, converting line breaks and wording failure messages.
 */
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "ui/common/DayPicker.h"
#include <QDateEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QSpinBox>
#include <QWidget>

QSpinBox* makeAmountSpin(QWidget* parent, int max, int step) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, max);
    s->setSingleStep(step);
    s->setGroupSeparatorShown(true);
    s->setAlignment(Qt::AlignRight);
    return s;
}

// Works on a copy, as QString::replace changes the string in place. The input should hold bare
// "\n", since an existing "\r\n" would become "\r\r\n".
QString toStoredLines(const QString& text) { return QString(text).replace(u'\n', QStringLiteral("\r\n")); }
QString fromStoredLines(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString readFailedText(const QString& detail) {
    return QStringLiteral("내역을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + detail;
}
QString printAfterReadFailedText() {
    return QStringLiteral("내역을 읽지 못해 인쇄할 수 없습니다. 데이터베이스 연결을 확인한 뒤 다시 조회해 주십시오.");
}

QString saveFailedText() {
    return QStringLiteral("저장하지 못했습니다. 아무것도 바뀌지 않았습니다. 데이터베이스 연결을 확인해 주십시오.");
}
QString deleteFailedText() {
    return QStringLiteral("삭제하지 못했습니다. 아무것도 바뀌지 않았습니다. 데이터베이스 연결을 확인해 주십시오.");
}

void centreOnScreen(QWidget* w) {
    // Subtracts the widget's own centre from the screen's: at 1920 x 1080 a 1000 x 720 window goes
    // to (959 - 499, 539 - 359) = (460, 180). Without a primary screen the widget stays put.
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->geometry().center() - w->rect().center());
}

QDateEdit* makeDayPicker(QWidget* parent) { return new DayPicker(parent); }
