// innboard-people-calendar-screenshots [OUTDIR]: draws the calendar memo on
// September 2024 (추석 and its two neighbours) with a few memos, the
// attendance sheet of that month for six employees, and the customer dialog
// refusing a name CP949 cannot hold beside its message, offscreen, on a
// scratch database (OUTDIR: docs/ of the sources). Pictures for people to look at;
// the tests check the screens themselves.
#include "screenshots/Shots.h"
#include "ui/calendar/MonthCalendar.h"
#include "ui/calendar/CalendarMemoDialog.h"
#include "ui/people/AttendanceWindow.h"
#include "ui/people/CustomerDialog.h"
#include "core/base/MessageBoxes.h"
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include "core/base/DateTime.h"
#include "core/db/Schema.h"
#include "core/people/Attendance.h"
#include "core/people/Employees.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QTemporaryDir dir;
    Shots::prepareEnvironment(dir);
    QApplication app(argc, argv);
    const QString out = Shots::outputFolder(argc, argv);
    Shots::prepareProgramFolder(dir, Shots::NoAssets);
    RoomList list(QString(), Shots::ProgramFolder);
    list.settingsStore().load();
    Clock::set(DateTime::fromDate(2024, 9, 10, 9, 30));

    const char* names[] = {"김영희", "이철수", "박민수", "최지영", "정수진", "강동원"};
    for (const char* n : names) {
        Employee e;
        e.name = QString::fromUtf8(n);
        Employees::save(list, e);
    }
    for (int d = 1; d <= 20; ++d) {
        const QDate day(2024, 9, d);
        for (int i = 0; i < 6; ++i) {
            if ((d + i) % 7 == 0) continue; // a day off now and then
            const int employee = 5 + i;
            const bool night = i >= 4;
            Attendance::enter(list, employee, Attendance::Side::In, day, QTime(night ? 21 : 8, 50 + i));
            if (d < 10) Attendance::enter(list, employee, Attendance::Side::Out, day, QTime(night ? 7 : 18, 5 * i));
        }
    }

    QDir().mkpath(out);
    {
        CalendarMemoDialog memo(nullptr, &list);
        memo.memos().save({QStringLiteral("세탁물 수거 10시"), QStringLiteral("린넨 200장")}, QDate(2024, 9, 3));
        memo.memos().save({QStringLiteral("소방 점검"), QStringLiteral("보일러실 열어둘 것")}, QDate(2024, 9, 10));
        memo.memos().save({QStringLiteral("추석 연휴 요금")}, QDate(2024, 9, 13));
        memo.memos().save({QStringLiteral("정수기 필터 교체")}, QDate(2024, 9, 24));
        memo.show();
        memo.calendar->setDate(QDate(2024, 9, 10));
        QApplication::processEvents();
        memo.grab().save(out + QStringLiteral("/calendar-memo.png"));
    }
    {
        AttendanceWindow sheet(nullptr, &list);
        sheet.show();
        sheet.monthSpin->setValue(9);
        sheet.attendanceTable->setCurrentCell(0, 10); // the night shift's clock-outs, after midnight
        QApplication::processEvents();
        sheet.grab().save(out + QStringLiteral("/attendance.png"));
    }
    {
        // The message as the operator reads it, drawn beside the dialog it answers.
        struct Keep : MessageHandler {
            QString text;
            void info(const QString& t) override { text = t; }
            bool confirm(const QString&, int, int) override { return false; }
        } told;
        MessageBoxes::install(&told);
        CustomerDialog dialog(nullptr, list, 0);
        dialog.nameEdit->setText(QStringLiteral("김민준😀"));
        dialog.phoneEdit->setText(QStringLiteral("010-2345-6789"));
        dialog.noteEdit->setPlainText(QStringLiteral("창가 방 선호 ☕"));
        dialog.show();
        dialog.saveEntry();
        MessageBoxes::install(nullptr);
        QMessageBox box(QMessageBox::Information, QStringLiteral("innboard"), told.text, QMessageBox::Ok);
        box.show();
        QApplication::processEvents();
        const QPixmap left = dialog.grab(), right = box.grab();
        QImage both(left.width() + right.width() + 36, std::max(left.height(), right.height()) + 24, QImage::Format_RGB32);
        both.fill(QColor(0x30, 0x40, 0x60));
        QPainter p(&both);
        p.drawPixmap(12, 12, left);
        p.drawPixmap(left.width() + 24, 12, right);
        p.end();
        both.save(out + QStringLiteral("/refused-text.png"));
    }
    Clock::reset();
    printf("saved calendar-memo.png, attendance.png and refused-text.png in %s\n", qPrintable(out));
    return 0;
}
