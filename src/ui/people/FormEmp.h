#pragma once
// TForm_Emp: the register of employees ("고용인 관리").
#include <QDialog>
#include <functional>

class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_Emp : public QDialog {
    Q_OBJECT
public:
    TForm_Emp(QWidget* owner, TRoomList* roomList);

    QTableWidget* SGrid; // the seventh column, hidden, holds the employee number
    QPushButton* BitBtn3; // 등록
    QPushButton* BitBtn1; // 수정
    QPushButton* BitBtn2; // 삭제
    QPushButton* Btn_Close;

    // Opens the employee dialog for a number (0: new); true when it saved.
    std::function<bool(int seq)> openDialog;

    void ListEmployees();
    int SelectedEmployee() const; // 0 when the selected row holds no number
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    TRoomList* roomList_;
};
