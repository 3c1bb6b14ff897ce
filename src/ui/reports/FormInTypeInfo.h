#pragma once
// TForm_InTypeInfo ("입실정보"): one stay with its charges and room events,
// read-only, loaded once. Open() checks first that the stay still exists.
#include "core/reports/StayDetail.h"
#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;
class TRoomList;

class TForm_InTypeInfo : public QDialog {
    Q_OBJECT
public:
    TForm_InTypeInfo(QWidget* owner, const StayDetail& stay);
    ~TForm_InTypeInfo() override;

    // Shows the stay modally; a stay that is gone (purged or deleted at
    // another desk) is told to the operator instead. False then.
    static bool Open(QWidget* owner, TRoomList& list, int stayNumber);
    // The view for a stay, or none when it is gone.
    static std::unique_ptr<TForm_InTypeInfo> Create(QWidget* owner, TRoomList& list, int stayNumber);

    QLabel *Lbl_RNum, *lbl_InMoney, *lbl_Member, *lbl_Person, *lbl_Carnum, *lbl_memo;
    QButtonGroup *rg_InType, *rg_CashType;
    QTableWidget *SGrid3, *SGrid, *SGrid2;
    QSplitter* splitter;
    QPushButton* btn_Close;
};
