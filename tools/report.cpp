// innboard-report REPORT --date YYYY-MM-DD --out FILE.pdf [--all] [--room NUM] [--no-doors] DBFILE
// Writes a printable report of a database to a PDF file, without a screen:
// for automation, and for a desk that files each day's reports.
#include "core/db/Database.h"
#include "core/people/Attendance.h"
#include "core/reports/NamedReports.h"
#include "core/settings/LocalSettings.h"
#include "platform/PrintDayInOut.h"
#include "platform/ReportPrint.h"
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {
int usage() {
    fprintf(stderr,
            "usage: innboard-report REPORT --date YYYY-MM-DD --out FILE.pdf [--all] [--room NUM] [--no-doors] DBFILE\n"
            "  reports: %s\n"
            "  daily-stays: the stays of the business day that begins at that date's closing time;\n"
            "  --all adds the hidden stays, as operators 3 and 4 see them\n"
            "  attendance (--month YYYY-MM in place of --date): the month's clock-in and clock-out times\n"
            "  daily-ledger: the sales and expenses of the same business day as daily-stays, and their\n"
            "  settlement; --all adds the hidden stays and their charges\n"
            "  signals: the room events of the same business day as daily-stays, newest first;\n"
            "  --room NUM lists one room only, --no-doors leaves out the door events\n"
            "  day-rooms: the stays of that business day room by room, with the turnover summary\n"
            "  month-stays (--month YYYY-MM in place of --date): stays and money by day of the month\n"
            "  reservations (--month YYYY-MM in place of --date): the month's booking calendar\n",
            qPrintable(ReportNames().join(QStringLiteral(", "))));
    return 2;
}
}

int main(int argc, char** argv) {
    // Fonts need a GUI application; no screen is needed for a file.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    ReportRequest request;
    request.withHidden = args.removeAll(QStringLiteral("--all")) > 0;
    request.withoutDoors = args.removeAll(QStringLiteral("--no-doors")) > 0;
    const qsizetype room = args.indexOf(QStringLiteral("--room"));
    if (room >= 0) {
        if (room + 1 >= args.size() || args[room + 1].isEmpty()) return usage();
        request.room = args[room + 1];
        args.remove(room, 2);
    }
    // A month report takes --month YYYY-MM: its first day stands for it.
    const qsizetype month = args.indexOf(QStringLiteral("--month"));
    if (month >= 0 && month + 1 < args.size()) {
        const std::optional<QDate> first = Attendance::ParseMonth(args[month + 1]);
        if (!first) {
            fprintf(stderr, "innboard-report: bad month \"%s\"; expected YYYY-MM\n", qPrintable(args[month + 1]));
            return 2;
        }
        args[month] = QStringLiteral("--date");
        args[month + 1] = first->toString(QStringLiteral("yyyy-MM-dd"));
    }
    QString dateText, out;
    for (const QString option : {QStringLiteral("--date"), QStringLiteral("--out")}) {
        const qsizetype i = args.indexOf(option);
        if (i < 0 || i + 1 >= args.size()) return usage();
        (option == QLatin1String("--date") ? dateText : out) = args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != 2 || args[0].startsWith(u'-') || args[1].startsWith(u'-')) return usage();
    const QString name = args[0], dbFile = args[1];
    if (!ReportNames().contains(name)) {
        fprintf(stderr, "innboard-report: unknown report \"%s\"; known: %s\n", qPrintable(name),
                qPrintable(ReportNames().join(QStringLiteral(", "))));
        return 2;
    }
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        fprintf(stderr, "innboard-report: bad date \"%s\"; expected YYYY-MM-DD\n", qPrintable(dateText));
        return 2;
    }
    request.date = TDateTime::fromQDate(date);
    if (!QFileInfo(dbFile).isFile()) {
        fprintf(stderr, "innboard-report: no database file %s\n", qPrintable(dbFile));
        return 1;
    }
    try {
        Database db(QFileInfo(dbFile).absoluteFilePath(), LocalSettings::databaseUser(), LocalSettings::databasePassword());
        const auto page = BuildNamedReport(db, name, request);
        db.close();
        QString error;
        const bool written = page && (page->form == ReportPage::Form::DayInOut
                                          ? TPrint_DayInOut(*page, TPrint_DayInOut::LayoutFor(*page)).writePdf(out, &error)
                                          : TPrint_DayEnter(*page).writePdf(out, &error));
        if (!written) {
            fprintf(stderr, "innboard-report: cannot write %s: %s\n", qPrintable(out), qPrintable(error));
            return 1;
        }
    } catch (const DbError& e) {
        fprintf(stderr, "innboard-report: %s: %s\n", qPrintable(dbFile), qPrintable(e.text));
        return 1;
    } catch (const ReportRequestError& e) {
        fprintf(stderr, "innboard-report: %s in %s\n", qPrintable(e.text), qPrintable(dbFile));
        return 2;
    }
    printf("wrote %s\n", qPrintable(out));
    return 0;
}
