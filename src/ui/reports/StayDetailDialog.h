#pragma once
// StayDetailDialog ("입실정보"): one stay with its charges and room events,
// read-only, loaded once. Open() checks first that the stay still exists.
#include "core/reports/StayDetail.h"
#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;
class RoomList;

class StayDetailDialog : public QDialog {
    Q_OBJECT
public:
    StayDetailDialog(QWidget* owner, const StayDetail& stay);
    ~StayDetailDialog() override;

    // Shows the stay modally; a stay that is gone (purged or deleted at
    // another desk) is told to the operator instead. False then.
    static bool showStay(QWidget* owner, RoomList& list, int stayNumber);
    // The view for a stay, or none when it is gone.
    static std::unique_ptr<StayDetailDialog> createFor(QWidget* owner, RoomList& list, int stayNumber);

    QLabel *roomNumberLabel, *prepaidLabel, *customerLabel, *guestsLabel, *carNumberLabel, *memoLabel;
    QButtonGroup *inTypeGroup, *paymentGroup;
    QTableWidget *timesTable, *chargeTable, *signalTable;
    QSplitter* splitter;
    QPushButton* closeButton;
};
