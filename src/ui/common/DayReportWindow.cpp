/*
 * Carries the day logic of a report window: a picked date is turned into its business day and
 * handed to the subclass's fillDay. filledDay_ remembers what was last read, and readFailed_
 * decides whether printing is allowed.
 */
#include "ui/common/DayReportWindow.h"
#include "core/base/DateTime.h"
#include "core/base/MessageBoxes.h"
#include "core/reports/ReportPage.h"
#include "platform/ReportPrint.h"
#include "ui/common/EntryHelpers.h"
#include <QDateEdit>
#include <QSignalBlocker>

DayReportWindow::DayReportWindow(QWidget* owner, const BusinessDays& days)
    : QDialog(owner), days_(days), dayPicker_(makeDayPicker(this)) {
    dayPicker_->setObjectName(QStringLiteral("dayPicker"));
    connect(dayPicker_, &QDateEdit::dateChanged, this, &DayReportWindow::dayPicked);
}

void DayReportWindow::showToday() {
    {
        // Without the block, a changed date would fill the window through dayPicked and then again
        // through refill.
        const QSignalBlocker block(dayPicker_);
        dayPicker_->setDate(Clock::now().date());
    }
    refill();
}

void DayReportWindow::refill() {
    filledDay_ = dayPicker_->date();
    // Cleared before fillDay, which may set it again.
    readFailed_ = false;
    fillDay(days_.dayOf(filledDay_));
}

void DayReportWindow::dayPicked() {
    if (dayPicker_->date() != filledDay_) refill();
}

void DayReportWindow::printShownDay() {
    if (readFailed_) {
        showInfo(printAfterReadFailedText());
        return;
    }
    preview(printPage());
}

void DayReportWindow::preview(const ReportPage& page) {
    ReportPrinter print(page);
    print.preview(this);
}
