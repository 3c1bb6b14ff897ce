#pragma once
// TForm_Signal ("전체객실 신호내역"): the room events of one business day,
// every room or one, newest first or by room, with or without door events,
// the automatic-signal counts and their shares, and the printout in two
// newspaper columns.
#include "core/reports/SignalHistory.h"
#include <QDate>
#include <QDialog>
#include "core/reports/BusinessDays.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_Signal : public QDialog {
    Q_OBJECT
public:
    TForm_Signal(QWidget* owner, TRoomList& list);
    ~TForm_Signal() override;

    QTableWidget *SGrid, *SGrid2;
    QDateEdit* DP;
    QComboBox* cbox_Num;
    QCheckBox *chk_Room, *chk_Door;
    QPushButton *RzBitBtn1, *btn_Close;

    void Fill();
    void DPChange();
    void cbox_NumChange();
    void btn_PrintClick();

    const SignalHistory& history() const { return history_; }
    SignalQuery query() const;
    ReportPage printPage() const;
    // The printout as the print button previews it, into a PDF file.
    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    void showSummary();
    TRoomList& list_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    SignalHistory history_;
    QDate filledDate_;
    bool readFailed_ = false; // the shown day could not be read
    int filledRoom_ = 0;
};
