#pragma once
// MonthlyStaysWindow ("월별 입실내역"): one row per day of a month with the
// stays by type and the money taken, a totals row and the printout.
#include "core/reports/MonthStays.h"
#include <QDialog>
#include "core/reports/BusinessDays.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class RoomList;

class MonthlyStaysWindow : public QDialog {
    Q_OBJECT
public:
    MonthlyStaysWindow(QWidget* owner, RoomList& list);
    ~MonthlyStaysWindow() override;

    void fill();
    void yearChanged();
    void monthChanged();
    void printReport();

    const MonthStaySheet& sheet() const { return sheet_; }
    ReportPage printPage() const { return monthStaysPage(sheet_); }

private:
    // Object names as the members' names.
    QTableWidget* stayTable;
    QSpinBox *yearSpin, *monthSpin;
    QLabel* dayRangeLabel;
    QPushButton *printButton, *closeButton;
    RoomList& list_;
    BusinessDays days_; // the closing time and who may see hidden stays
    MonthStaySheet sheet_;
    bool readFailed_ = false; // the shown month could not be read
    int year_ = 0, month_ = 0;
};
