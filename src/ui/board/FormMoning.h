#pragma once
// TForm_Moning ("모닝콜"): sets or removes a room's morning call. The call is
// stored when "저장" or "모닝콜해제" is pressed; the dialog closes with OK
// only once the database took it.
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;
class TRoom;

class TForm_Moning : public QDialog {
    Q_OBJECT
public:
    TForm_Moning(TRoom& room, QWidget* owner = nullptr);
    ~TForm_Moning() override;

    QLabel* Lbl_RNum;
    QDateEdit* DP;
    QTimeEdit* TP;
    QPushButton *btn_Save, *btn_MCancel, *btn_Close;

    void btn_SaveClick();
    void btn_MCancelClick();

private:
    void refused(); // a save that stored nothing
    TRoom& room_;
};
