// innboard-sales-screenshots [OUTDIR]: the daily and monthly ledgers, the
// daily ledger's print preview, the expense book and its entry dialog, the
// goods catalogue and the customer register, offscreen, on a scratch sample
// board with forty days of history (OUTDIR: docs/ of the sources). Also
// writes the daily ledger's printout as daily-ledger.pdf there.
#include "screenshots/Shots.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/people/Customers.h"
#include "core/reports/DemoHistory.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "platform/PortraitReportPrinter.h"
#include "ui/people/CustomersWindow.h"
#include "ui/sales/DailyLedgerWindow.h"
#include "ui/sales/ExpenseDialog.h"
#include "ui/sales/ExpensesWindow.h"
#include "ui/sales/MonthlyLedgerWindow.h"
#include "ui/sales/ExpenseItemDialog.h"
#include "ui/sales/ExpenseItemsWindow.h"
#include "ui/sales/SaleGoodsDialog.h"
#include "ui/sales/SaleGoodsWindow.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>

// Opens the sales, expense, goods and customer windows one after another on a single scratch board
// and saves a picture of each. The clock is fixed before the demo data is written, because the
// history runs up to the current time of that clock. Customers and operator level are set before
// the first window is built, since the windows share the same list or its database. The ledger's
// preview and PDF come from the page of the window already on show, so they follow the date picked
// there.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    Shots::prepareEnvironment(dir);
    QApplication app(argc, argv);
    const QString out = Shots::outputFolder(argc, argv);
    Shots::prepareProgramFolder(dir, Shots::Images);
    Clock::set(Shots::fixedAfternoon());
    RoomList list(QString(), Shots::ProgramFolder);
    Shots::loadDemo(list, 20, 40);
    // The five entries differ only in their names, which is enough to fill the register.
    for (const char* name : {"김민수", "강하늘", "고영희", "까치네", "구본승"})
        Customers::save(list, Customer{0, QString::fromUtf8(name), QStringLiteral("010-1234-5678"),
                                       QStringLiteral("12가3456"), QStringLiteral("단골")});
    list.session().operatorLevel = OperatorLevel::None;

    DailyLedgerWindow day(nullptr, list);
    // The clock stands at 9 July 2024, 16:00, so this picks the day before, well inside the forty
    // days of history.
    day.dayPicker()->setDate(QDate(2024, 7, 8));
    Shots::save(day, out + QStringLiteral("/daily-ledger.png"));
    // Taken after the date is set; a page fetched earlier would be for whichever day the window
    // opened with.
    PortraitReportPrinter print(day.printPage());
    auto preview = print.makePreview(nullptr);
    // Cleared so that the size set next is the one drawn, not that of a maximized window.
    preview->setWindowState(Qt::WindowNoState);
    preview->resize(1000, 1000);
    Shots::save(*preview, out + QStringLiteral("/daily-ledger-preview.png"));
    if (print.writePdf(out + QStringLiteral("/daily-ledger.pdf")))
        printf("wrote %s\n", qPrintable(out + QStringLiteral("/daily-ledger.pdf")));

    MonthlyLedgerWindow month(nullptr, list);
    // Forty days back from 9 July reach to about 30 May, so June is the month the history covers
    // in full.
    month.monthSpin->setValue(6);
    Shots::save(month, out + QStringLiteral("/monthly-ledger.png"));

    ExpensesWindow expenses(nullptr, list);
    Shots::save(expenses, out + QStringLiteral("/expenses.png"));
    ExpenseDialog entry(nullptr, list.db(), 0);
    // The fields are filled through the dialog's own widgets and the dialog is never accepted
    // here, so the entry serves its picture only.
    entry.nameCombo->setCurrentIndex(0);
    entry.quantitySpin->setValue(3);
    entry.noteEdit->setPlainText(QStringLiteral("수건 세탁"));
    Shots::save(entry, out + QStringLiteral("/expense-entry.png"));

    SaleGoodsWindow sale(nullptr, list.db());
    Shots::save(sale, out + QStringLiteral("/goods-sale.png"));
    ExpenseItemsWindow items(nullptr, list.db());
    Shots::save(items, out + QStringLiteral("/goods-expense-items.png"));

    CustomersWindow customers(nullptr, list);
    Shots::save(customers, out + QStringLiteral("/customers.png"));
    return 0;
}
