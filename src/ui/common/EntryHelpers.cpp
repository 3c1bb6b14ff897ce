#include "ui/common/EntryHelpers.h"
#include "core/base/Cp949.h"
#include "core/base/MessageBoxes.h"
#include <QDateEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QSpinBox>
#include <QWidget>

QSpinBox* MakeAmountSpin(QWidget* parent, int max, int step) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, max);
    s->setSingleStep(step);
    s->setGroupSeparatorShown(true);
    s->setAlignment(Qt::AlignRight);
    return s;
}

QString ToStoredLines(const QString& text) { return QString(text).replace(u'\n', QStringLiteral("\r\n")); }
QString FromStoredLines(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

bool MemoFits(const QString& memo, int maxBytes) {
    if (Cp949Size(memo) <= maxBytes) return true;
    ShowInfo(QStringLiteral("메모는 %1바이트(한글 %2자)까지 입력할 수 있습니다.").arg(maxBytes).arg(maxBytes / 2));
    return false;
}

QString SaveFailedText() {
    return QStringLiteral("저장하지 못했습니다. 아무것도 바뀌지 않았습니다. 데이터베이스 연결을 확인해 주십시오.");
}
QString DeleteFailedText() {
    return QStringLiteral("삭제하지 못했습니다. 아무것도 바뀌지 않았습니다. 데이터베이스 연결을 확인해 주십시오.");
}

void CentreOnScreen(QWidget* w) {
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->geometry().center() - w->rect().center());
}

QDateEdit* MakeDayPicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}
