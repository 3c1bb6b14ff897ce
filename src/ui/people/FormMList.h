#pragma once
// TForm_MList ("고객조회"): the customers by the initial consonant of their
// names, fifteen group buttons (ㄱ … ㅎ, 기타), with add, edit and delete.
#include <QDialog>
#include <QVector>
#include <functional>

class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_MList : public QDialog {
    Q_OBJECT
public:
    TForm_MList(QWidget* owner, TRoomList& list);

    QVector<QPushButton*> groupButtons; // tags 1 … 15
    QTableWidget* SGrid;
    QPushButton *BitBtn3, *BitBtn1, *BitBtn2, *Btn_Close; // 고객등록, 수정, 삭제, 닫기

    // Opens the customer dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void ShowGroup(int tag);
    int group() const { return group_; }
    int SelectedCustomer() const; // 0 when no customer row is selected
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    TRoomList& list_;
    int group_ = 1;
};
