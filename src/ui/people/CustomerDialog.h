#pragma once
// CustomerDialog ("고객등록"): adds a customer or edits one.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RoomList;

class CustomerDialog : public QDialog {
    Q_OBJECT
public:
    // seq: the customer to edit, 0 for a new one.
    CustomerDialog(QWidget* owner, RoomList& list, int seq);

    QLineEdit *nameEdit, *phoneEdit, *carNumberEdit;
    QPlainTextEdit* noteEdit;
    QPushButton *saveButton, *closeButton;

    // Saves and closes. A duplicate name or a refused write says why and
    // keeps the dialog open with what was typed; the lookup lists are read
    // again only after a save that happened.
    void saveEntry();
    int savedSeq() const { return savedSeq_; }

private:
    RoomList& list_;
    int seq_, savedSeq_ = 0;
};
