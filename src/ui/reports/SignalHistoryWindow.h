#pragma once
// SignalHistoryWindow ("전체객실 신호내역"): the room events of one business day,
// every room or one, newest first or by room, with or without door events,
// the automatic-signal counts and their shares, and the printout in two
// newspaper columns.
#include "core/reports/SignalHistory.h"
#include "ui/common/DayReportWindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class RoomList;

class SignalHistoryWindow : public DayReportWindow {
    Q_OBJECT
public:
    SignalHistoryWindow(QWidget* owner, RoomList& list);
    ~SignalHistoryWindow() override;

    void fill() { refill(); }
    void roomChosen();
    void printReport() { printShownDay(); }

    const SignalHistory& history() const { return history_; }
    SignalQuery query() const;
    ReportPage printPage() const override;
    // The printout as the print button previews it, into a PDF file.
    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    void fillDay(const DailyStayQuery& day) override;
    void preview(const ReportPage& page) override;
    void showSummary();
    RoomList& list_;
    QTableWidget *signalTable, *summaryTable; // "signalTable", "signalSummaryTable"
    QDateEdit* dayEdit;
    QComboBox* roomCombo;          // "roomChoice"
    QCheckBox *roomCheck, *doorCheck; // "byStayCheck", "withoutDoorCheck"
    QPushButton *printButton, *closeButton;
    SignalHistory history_;
    int filledRoom_ = 0;
};
