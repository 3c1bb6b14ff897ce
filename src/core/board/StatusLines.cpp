/*
 * Builds the lines of the status panel and picks each line's colour from the words in it, so
 * wording and colour rules must change together. It also converts vehicle numbers between stored
 * text and panel fields.
 */
#include "core/board/StatusLines.h"
#include "core/rooms/Room.h"

QString statusLineText(const QString& num, RoomAction action, DateTime at) {
    return num + u' ' + actionLabel(action) + u'|' + at.format(QStringLiteral("hh:nn"));
}

QString notStoredText(const QString& num, const QString& what) {
    return num + u' ' + what + QStringLiteral(" 저장 실패");
}

QColor statusLineColor(const QString& line) {
    // The first match wins, so the failure text must lead: "101 대실 저장 실패" also contains "대실" and
    // would otherwise turn blue.
    const struct { const char* word; QColor colour; } rules[] = {
        {"저장 실패", QColor(0xC0, 0x00, 0x00)},
        {"숙박", Qt::red}, {"대실", Qt::blue}, {"퇴실", QColor(0x80, 0x80, 0x00)}, {"외출", QColor(0x80, 0x80, 0x00)},
        {"청소", QColor(0x00, 0x80, 0x00)}, {"문", QColor(0x80, 0x00, 0x80)}, {"완료", Qt::black},
    };
    for (const auto& r : rules)
        if (line.contains(QString::fromUtf8(r.word))) return r.colour;
    return Qt::gray;
}

QString carNumberText(int area, const QString& digits) {
    // Area 3 with "1234" gives "03-1234"; area 0 gives "-1234".
    QString text = area >= 1 && area <= 99 ? QString::number(area).rightJustified(2, u'0') : QString();
    if (!digits.isEmpty()) text += u'-' + digits;
    return text;
}

void splitCarNumber(const QString& carNum, int& area, QString& digits) {
    bool ok = false;
    const int n = carNum.left(2).toInt(&ok);
    // For "-1234" the first two characters parse as -1, so the lower bound is what turns a missing
    // area into 0.
    area = ok && n >= 1 ? n : 0;
    const qsizetype dash = carNum.indexOf(u'-');
    digits = dash >= 0 ? carNum.mid(dash + 1, 4) : QString();
}
