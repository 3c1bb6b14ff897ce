// innboard-sales-screenshots [OUTDIR]: the daily and monthly ledgers, the
// daily ledger's print preview, the expense book and its entry dialog, the
// goods catalogue and the customer register, offscreen, on a scratch sample
// board with forty days of history (OUTDIR: docs/ of the sources). Also
// writes the daily ledger's printout as daily-ledger.pdf there.
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/people/Customers.h"
#include "core/reports/DemoHistory.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/RunState.h"
#include "platform/PrintDayInOut.h"
#include "ui/people/FormMList.h"
#include "ui/sales/FormDayInout.h"
#include "ui/sales/FormExpense.h"
#include "ui/sales/FormMonthInout.h"
#include "ui/sales/GoodsForms.h"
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

namespace {
void save(QWidget& w, const QString& path) {
    w.show();
    QApplication::processEvents();
    if (!w.grab().save(path)) fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else printf("wrote %s\n", qPrintable(path));
}
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(INNBOARD_SOURCE_DIR "/docs");
    ProgramDir = dir.path() + u'/';
    QDir().mkpath(ProgramDir + QStringLiteral("data"));
    QDir().mkpath(ProgramDir + QStringLiteral("images"));
    for (const QString& f : QDir(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/images")).entryList(QDir::Files))
        QFile::copy(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/images/") + f, ProgramDir + QStringLiteral("images/") + f);
    const QString file = ProgramDir + QStringLiteral("data/innboard.gdb");
    CreateInstallation(file, LocalSettings::databaseUser(), LocalSettings::databasePassword(), false);
    // A fixed afternoon, so that the pictures do not change from run to run.
    Clock::set(TDateTime::fromDate(2024, 7, 9, 16, 0));
    TRoomList list(QString(), ProgramDir);
    WriteDemoBoard(list.db(), 20);
    WriteDemoHistory(list.db(), 20, 40, Clock::now());
    list.LoadAll(true);
    for (const char* name : {"김민수", "강하늘", "고영희", "까치네", "구본승"})
        Customers::Save(list, Customer{0, QString::fromUtf8(name), QStringLiteral("010-1234-5678"),
                                       QStringLiteral("12가3456"), QStringLiteral("단골")});
    CurrentOperator = 0;

    TForm_DayInout day(nullptr, list);
    day.DP->setDate(QDate(2024, 7, 8));
    save(day, out + QStringLiteral("/daily-ledger.png"));
    TPrint_DayInOut print(day.printPage());
    auto preview = print.makePreview(nullptr);
    preview->setWindowState(Qt::WindowNoState);
    preview->resize(1000, 1000);
    save(*preview, out + QStringLiteral("/daily-ledger-preview.png"));
    if (print.writePdf(out + QStringLiteral("/daily-ledger.pdf")))
        printf("wrote %s\n", qPrintable(out + QStringLiteral("/daily-ledger.pdf")));

    TForm_MonthInout month(nullptr, list);
    month.sedt_M->setValue(6);
    save(month, out + QStringLiteral("/monthly-ledger.png"));

    TForm_Expense expenses(nullptr, list);
    save(expenses, out + QStringLiteral("/expenses.png"));
    TForm_ExpenseInsert entry(nullptr, list.db(), 0);
    entry.cbox_Name->setCurrentIndex(0);
    entry.sedt_Qty->setValue(3);
    entry.memo_Etc->setPlainText(QStringLiteral("수건 세탁"));
    save(entry, out + QStringLiteral("/expense-entry.png"));

    TForm_GList sale(nullptr, list.db());
    save(sale, out + QStringLiteral("/goods-sale.png"));
    TForm_GEList items(nullptr, list.db());
    save(items, out + QStringLiteral("/goods-expense-items.png"));

    TForm_MList customers(nullptr, list);
    save(customers, out + QStringLiteral("/customers.png"));
    return 0;
}
