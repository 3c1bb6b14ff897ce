// innboard-report REPORT --date YYYY-MM-DD --out FILE.pdf [--all] [--room NUM] [--no-doors] DBFILE
// Writes a printable report of a database to a PDF file, without a screen:
// for automation, and for a desk that files each day's reports.
#include "core/db/Database.h"
#include "core/people/Attendance.h"
#include "core/catalog/NamedReports.h"
#include "core/settings/LocalSettings.h"
#include "platform/PortraitReportPrinter.h"
#include "platform/ReportPrint.h"
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {
// Turns a command line into a ReportRequest, has the named report built from the database and
// prints it to a PDF. Options are taken out of the argument list wherever they stand, until just
// the report name and the database file are left. A month is first rewritten as a date, so both
// kinds of report share the later steps. The exit code is 0 for success or help, 1 for trouble
// with the database or the output, and 2 for a request that cannot be carried out as written.
const char* const Synopsis =
    "usage: innboard-report REPORT --date YYYY-MM-DD --out FILE.pdf [--all] [--room NUM] [--no-doors] DBFILE\n"
    "       innboard-report --help\n";

// What each printout holds, line for line as it is printed.
const char* const Reports =
    "A day report covers the business day that begins at that date's closing time; a month\n"
    "report (--month YYYY-MM in place of --date) covers the month's days, each from one closing\n"
    "time to the next. --all adds the hidden stays and their charges, as operators 3 and 4 see them.\n"
    "\n"
    "  daily-stays   one line per stay: number, room, type, check-in, check-out, cleaning and\n"
    "                finished times, room charge, extra charges, cancelled charge, payment type;\n"
    "                a last line \"합계\" with the three money totals\n"
    "  day-rooms     one column per room, each stay of the day as its type over its check-in\n"
    "                time, in the order of the stays\n"
    "  signals       the room events, newest first: number, room, event, time, seconds since the\n"
    "                room's previous event, automatic or by hand; in two columns on portrait pages;\n"
    "                --room NUM lists one room only, --no-doors leaves out the door events\n"
    "  daily-ledger  the day's sales by item (number, item, count, amount) beside the expenses by\n"
    "                item (the same four), each side with its \"합계\" line\n"
    "  month-stays   (--month) one line per day: day-use, overnight, long-stay and cancelled\n"
    "                counts, room charges, extra charges, money taken, cancelled charges, card;\n"
    "                a last line \"합계\"\n"
    "  attendance    (--month) one line per day: each employee's clock-in and clock-out times\n"
    "  reservations  (--month) the booking calendar: rooms by days, each booked night with its\n"
    "                customer's name\n";

// Returns the exit code, so main can complain and leave in one statement. The names come from
// reportNames(), the same list main checks the argument against, so the two cannot differ.
int usage() {
    fprintf(stderr, "%s  reports: %s\nRun innboard-report --help for what each printout holds.\n", Synopsis,
            qPrintable(reportNames().join(QStringLiteral(", "))));
    return 2;
}

// Unlike usage(), this goes to standard output and counts as success. Its report descriptions are
// the fixed text above, so a report added to reportNames() has to be described there by hand.
int help() {
    printf("%s\nWrites a printable report of an innboard database to a PDF file, as the program\n"
           "prints it, without a screen.\n\n%s",
           Synopsis, Reports);
    return 0;
}
}

int main(int argc, char** argv) {
    // Fonts need a GUI application; no screen is needed for a file.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Read from the application rather than argv, because Qt takes out the options it handles
    // itself, such as -platform.
    QStringList args = app.arguments().mid(1);
    // Looked for before anything is checked, so help also answers an otherwise incomplete command
    // line.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) return help();
    ReportRequest request;
    // removeAll gives the number removed, so a repeated flag does no harm and none is left over to
    // upset the count of arguments further down.
    request.withHidden = args.removeAll(QStringLiteral("--all")) > 0;
    request.withoutDoors = args.removeAll(QStringLiteral("--no-doors")) > 0;
    const qsizetype room = args.indexOf(QStringLiteral("--room"));
    if (room >= 0) {
        // The value must exist and not be empty; option and value then go together. Only the first
        // --room is taken: a second one stays in the list and ends in usage() at the count below.
        if (room + 1 >= args.size() || args[room + 1].isEmpty()) return usage();
        request.room = args[room + 1];
        args.remove(room, 2);
    }
    // A month report takes --month YYYY-MM: its first day stands for it.
    const qsizetype month = args.indexOf(QStringLiteral("--month"));
    // A --month without a value is left where it is and ends in usage() below, either for want of
    // --date or as a leftover argument.
    if (month >= 0 && month + 1 < args.size()) {
        const std::optional<QDate> first = Attendance::parseMonth(args[month + 1]);
        if (!first) {
            fprintf(stderr, "innboard-report: bad month \"%s\"; expected YYYY-MM\n", qPrintable(args[month + 1]));
            return 2;
        }
        // Replaced in place, so "--month 2024-07" becomes "--date 2024-07-01" and the loop below
        // needs no case for months. Giving both --date and --month leaves a second --date pair
        // behind, which the count below refuses.
        args[month] = QStringLiteral("--date");
        args[month + 1] = first->toString(QStringLiteral("yyyy-MM-dd"));
    }
    QString dateText, out;
    // Both options are required. Each pass removes its pair, so the index has to be looked up
    // afresh for the next one.
    for (const QString option : {QStringLiteral("--date"), QStringLiteral("--out")}) {
        const qsizetype i = args.indexOf(option);
        if (i < 0 || i + 1 >= args.size()) return usage();
        (option == QLatin1String("--date") ? dateText : out) = args[i + 1];
        args.remove(i, 2);
    }
    // With the known options gone, exactly the report name and the database file may remain. A
    // leading dash marks an option not known here, so it is not mistaken for a name.
    if (args.size() != 2 || args[0].startsWith(u'-') || args[1].startsWith(u'-')) return usage();
    const QString name = args[0], dbFile = args[1];
    if (!reportNames().contains(name)) {
        fprintf(stderr, "innboard-report: unknown report \"%s\"; known: %s\n", qPrintable(name),
                qPrintable(reportNames().join(QStringLiteral(", "))));
        return 2;
    }
    // Text in the right shape can still be no real day: 2024-02-30 gives an invalid date and is
    // refused here.
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        fprintf(stderr, "innboard-report: bad date \"%s\"; expected YYYY-MM-DD\n", qPrintable(dateText));
        return 2;
    }
    request.date = DateTime::fromQDate(date);
    // Tested before connecting, so a mistyped path or a folder gets a plain message instead of a
    // database error.
    if (!QFileInfo(dbFile).isFile()) {
        fprintf(stderr, "innboard-report: no database file %s\n", qPrintable(dbFile));
        return 1;
    }
    try {
        Database db(QFileInfo(dbFile).absoluteFilePath(), LocalSettings::databaseUser(), LocalSettings::databasePassword());
        // The page must carry everything the printers need, because the database is closed before
        // either of them runs.
        const auto page = buildNamedReport(db, name, request);
        db.close();
        QString error;
        // The test of page comes first because both branches dereference it. A DayInOut page goes
        // to the portrait printer with a layout worked out from the page itself; the other forms
        // go to ReportPrinter.
        const bool written = page && (page->form == ReportPage::Form::DayInOut
                                          ? PortraitReportPrinter(*page, PortraitReportPrinter::layoutFor(*page)).writePdf(out, &error)
                                          : ReportPrinter(*page).writePdf(out, &error));
        if (!written) {
            fprintf(stderr, "innboard-report: cannot write %s: %s\n", qPrintable(out), qPrintable(error));
            return 1;
        }
    } catch (const DbError& e) {
        // Database errors end with 1, while a request the report builder rejects ends with 2, like
        // the other bad arguments.
        fprintf(stderr, "innboard-report: %s: %s\n", qPrintable(dbFile), qPrintable(e.text));
        return 1;
    } catch (const ReportRequestError& e) {
        fprintf(stderr, "innboard-report: %s in %s\n", qPrintable(e.text), qPrintable(dbFile));
        return 2;
    }
    printf("wrote %s\n", qPrintable(out));
    return 0;
}
