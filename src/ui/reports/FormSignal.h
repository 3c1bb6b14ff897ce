#pragma once
// TForm_Signal ("전체객실 신호내역"): the room events of one business day,
// every room or one, newest first or by room, with or without door events,
// the automatic-signal counts and their shares, and the printout in two
// newspaper columns.
#include "core/reports/SignalHistory.h"
#include "ui/common/DayReportWindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_Signal : public DayReportWindow {
    Q_OBJECT
public:
    TForm_Signal(QWidget* owner, TRoomList& list);
    ~TForm_Signal() override;

    void Fill() { refill(); }
    void cbox_NumChange();
    void btn_PrintClick() { printShownDay(); }

    const SignalHistory& history() const { return history_; }
    SignalQuery query() const;
    ReportPage printPage() const override;
    // The printout as the print button previews it, into a PDF file.
    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    void fillDay(const DailyStayQuery& day) override;
    void preview(const ReportPage& page) override;
    void showSummary();
    TRoomList& list_;
    QTableWidget *SGrid, *SGrid2; // "signalTable", "signalSummaryTable"
    QDateEdit* DP;
    QComboBox* cbox_Num;          // "roomChoice"
    QCheckBox *chk_Room, *chk_Door; // "byStayCheck", "withoutDoorCheck"
    QPushButton *RzBitBtn1, *btn_Close;
    SignalHistory history_;
    int filledRoom_ = 0;
};
