#include "ui/common/DayPicker.h"
#include "core/base/MessageBoxes.h"
#include <QKeyEvent>
#include <QLineEdit>

DayPicker::DayPicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

QString DayPicker::missingDayText(int year, int month, int day, const QDate& shown) {
    return QStringLiteral("%1년 %2월에는 %3일이 없습니다. 날짜는 %4입니다.")
        .arg(year).arg(month).arg(day).arg(shown.toString(QStringLiteral("yyyy-MM-dd")));
}

void DayPicker::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.at(0).isDigit() && !(event->modifiers() & Qt::ControlModifier);
    if (!digit) {
        typingIn_ = NoSection; // a move or an edit of another kind: the next digit starts afresh
        const QDate before = date();
        inKey_ = true;
        QDateEdit::keyPressEvent(event);
        inKey_ = false;
        checkKeptDay(before);
        return;
    }
    const Section section = currentSection();
    const int width = section == YearSection ? 4 : 2;
    // A full part takes no more digits: the digit starts it again instead of
    // being dropped without a word.
    if (section != typingIn_) {
        typingIn_ = section;
        typedDigits_ = 0;
    }
    const QString partBefore = sectionText(section);
    if (typedDigits_ == 0 && !lineEdit()->hasSelectedText() && partBefore.size() >= width) setSelectedSection(section);
    const bool fresh = lineEdit()->hasSelectedText();
    ++typedDigits_;
    const QDate before = date();
    inKey_ = true;
    QDateEdit::keyPressEvent(event);
    inKey_ = false;
    if (section == DaySection) {
        // The picker refuses such a digit or takes the month's last day instead.
        const int day = ((fresh ? QString() : QString::number(partBefore.toInt())) + typed).toInt();
        if (day > before.daysInMonth() && day <= 31) showInfo(missingDayText(before.year(), before.month(), day, date()));
        return;
    }
    checkKeptDay(before);
}

void DayPicker::focusInEvent(QFocusEvent* event) {
    typingIn_ = NoSection;
    QDateEdit::focusInEvent(event);
}

void DayPicker::mousePressEvent(QMouseEvent* event) {
    typingIn_ = NoSection;
    QDateEdit::mousePressEvent(event);
}

void DayPicker::stepBy(int steps) {
    const QDate before = date();
    QDateEdit::stepBy(steps);
    if (!inKey_) checkKeptDay(before);
}

void DayPicker::checkKeptDay(const QDate& before) {
    const QDate now = date();
    if (!before.isValid() || now == before) return;
    const bool otherMonth = now.year() != before.year() || now.month() != before.month();
    // The picker moved to the month's last day because the wanted day is not in it.
    if (otherMonth && now.day() < before.day() && now.day() == now.daysInMonth())
        showInfo(QStringLiteral("%1년 %2월에는 %3일이 없어 %4(그 달의 마지막 날)로 맞추었습니다.")
                     .arg(now.year()).arg(now.month()).arg(before.day()).arg(now.toString(QStringLiteral("yyyy-MM-dd"))));
}
