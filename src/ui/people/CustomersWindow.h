#pragma once
// CustomersWindow ("고객조회"): the customers by the initial consonant of their
// names, fifteen group buttons (ㄱ … ㅎ, 기타), with add, edit and delete.
#include <QDialog>
#include <QVector>
#include <functional>

class QPushButton;
class QTableWidget;
class RoomList;

class CustomersWindow : public QDialog {
    Q_OBJECT
public:
    CustomersWindow(QWidget* owner, RoomList& list);

    QVector<QPushButton*> groupButtons; // tags 1 … 15
    QTableWidget* customerTable;
    QPushButton *registerButton, *editButton, *deleteButton, *closeButton; // 고객등록, 수정, 삭제, 닫기

    // Opens the customer dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void showGroup(int tag);
    int group() const { return group_; }
    int selectedCustomer() const; // 0 when no customer row is selected
    void registerNew();
    void editSelected();
    void deleteSelected();

private:
    RoomList& list_;
    int group_ = 1;
};
