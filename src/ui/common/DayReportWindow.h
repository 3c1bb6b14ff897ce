#pragma once
// The shape every day report shares (daily stays, the room sheet, signals, a
// room's signals, the daily ledger): a day picker that opens on today, the
// business day of the picked date read again only when another day is picked,
// and the print button's preview, which is refused while the shown day could
// not be read (an empty sheet on paper would look like a quiet day).
#include "core/reports/BusinessDays.h"
#include "core/reports/ReportPage.h"
#include <QDate>
#include <QDialog>

class QDateEdit;

class DayReportWindow : public QDialog {
    Q_OBJECT
public:
    DayReportWindow(QWidget* owner, const BusinessDays& days);

    QDateEdit* dayPicker() const { return dayPicker_; } // object name "dayPicker"
    QDate filledDay() const { return filledDay_; }
    bool readFailed() const { return readFailed_; }
    // The printed form of the shown day; a report without a printout (a
    // room's signals) keeps the empty page and offers no print button.
    virtual ReportPage printPage() const { return {}; }

protected:
    // Reads and shows the business day `day` of the picked date; a read that
    // failed says so itself and calls setReadFailed(true).
    virtual void fillDay(const DailyStayQuery& day) = 0;
    // The preview of the page; landscape unless the report prints otherwise.
    virtual void preview(const ReportPage& page);

    // The last step of a subclass's constructor: the picker on today
    // (without a change signal), then the first fill.
    void showToday();
    // Reads the picked day again (also when it is the day shown).
    void refill();
    void printShownDay(); // the print button
    void setReadFailed(bool failed) { readFailed_ = failed; }
    const BusinessDays& days() const { return days_; }

private:
    void dayPicked();
    BusinessDays days_;
    QDateEdit* dayPicker_;
    QDate filledDay_;
    bool readFailed_ = false;
};
