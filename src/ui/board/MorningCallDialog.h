#pragma once
// MorningCallDialog ("모닝콜"): sets or removes a room's morning call. The call is
// stored when "저장" or "모닝콜해제" is pressed; the dialog closes with OK
// only once the database took it.
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;
class Room;

class MorningCallDialog : public QDialog {
    Q_OBJECT
public:
    MorningCallDialog(Room& room, QWidget* owner = nullptr);
    ~MorningCallDialog() override;

    QLabel* roomNumberLabel;
    QDateEdit* dayEdit;
    QTimeEdit* timePicker;
    QPushButton *saveButton, *clearCallButton, *closeButton;

    void saveEntry();
    void clearMorningCall();

private:
    void refused(); // a save that stored nothing
    Room& room_;
};
