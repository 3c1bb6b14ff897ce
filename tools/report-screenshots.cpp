// innboard-report-screenshots [OUTDIR]: the daily stay report, its print
// preview and a stay's detail view, offscreen, on a scratch sample board with
// two days of history (OUTDIR: docs/ of the sources). Also writes the
// printout as daily-stays.pdf there, for pdftoppm.
#include "screenshots/Shots.h"
#include "core/admin/ReservedCommands.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/reports/DemoHistory.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/Session.h"
#include "platform/ReportPrint.h"
#include "ui/reports/DailyStaysWindow.h"
#include "ui/reports/StayDetailDialog.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Builds a throwaway installation in a temporary folder, fills it with twenty rooms and two days
// of history, and saves pictures of the daily stay window, one stay's details and the print
// preview before writing the PDF. The environment must be set before the QApplication exists, and
// the program folder and the clock before the room list and its history are made. All the windows
// draw on that one list. The login prompt refuses every request at once, so an unattended run
// never waits for a person.
struct NoLogin : LoginPrompt {
    bool showLogin(Session&, int) override { return false; }
};

}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    Shots::prepareEnvironment(dir);
    QApplication app(argc, argv);
    const QString out = Shots::outputFolder(argc, argv);
    Shots::prepareProgramFolder(dir, Shots::Images);
    Clock::set(Shots::fixedAfternoon());
    {
        // Declared ahead of the windows built on it, so at the end of the block it is destroyed
        // after them.
        RoomList list(QString(), Shots::ProgramFolder);
        Shots::loadDemo(list, 20, 2);
        NoLogin login;
        list.session().operatorLevel = OperatorLevel::Installer; // hidden stays show, marked
        DailyStaysWindow form(nullptr, list, login);
        form.resize(form.width(), 720);
        for (int row : {1, 4, 5}) form.markClicked(row);
        Shots::save(form, out + QStringLiteral("/daily-stays.png"));
        const DailyStayReport& report = form.report();
        // Starting at -1 lets a stay with no events and no charges still be chosen. Only a larger
        // sum replaces the choice, so of the sums 3, 5, 5 the second row wins.
        int busiest = 0, most = -1;
        for (const DailyStayRow& r : report.rows) {
            auto d = loadStayDetail(list.db(), {}, {}, r.seq);
            if (d && int(d->events.size() + d->charges.size()) > most) {
                most = int(d->events.size() + d->charges.size());
                busiest = r.seq;
            }
        }
        if (auto view = StayDetailDialog::createFor(nullptr, list, busiest)) Shots::save(*view, out + QStringLiteral("/stay-detail.png"));
        ReportPrinter print(form.printPage());
        auto preview = print.makePreview(nullptr);
        // A maximized or full-screen state would override the size set next, so it is cleared
        // first.
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(1280, 900);
        Shots::save(*preview, out + QStringLiteral("/daily-stays-preview.png"));
        print.writePdf(out + QStringLiteral("/daily-stays.pdf"));
        printf("wrote %s\n", qPrintable(out + QStringLiteral("/daily-stays.pdf")));
    }
    return 0;
}
