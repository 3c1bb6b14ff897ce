#pragma once
// CustomersWindow ("고객조회"): the customers by the initial consonant of their
// names, fifteen group buttons (ㄱ … ㅎ, 기타), with add, edit and delete.
#include "ui/common/RecordListWindow.h"
#include <QVector>
#include <functional>

class RoomList;

class CustomersWindow : public RecordListWindow {
    Q_OBJECT
public:
    CustomersWindow(QWidget* owner, RoomList& list);

    QVector<QPushButton*> groupButtons; // tags 1 … 15

    // Opens the customer dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void showGroup(int tag);
    int group() const { return group_; }
    int selectedCustomer() const; // 0 when no customer row is selected
    void reload() override { showGroup(group_); }
    int selectedRecord() const override { return selectedCustomer(); }

protected:
    bool openEntry(int seq) override;
    bool removeRecord(int seq) override;

private:
    QTableWidget* customerTable;
    RoomList& list_;
    int group_ = 1;
};
