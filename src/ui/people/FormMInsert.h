#pragma once
// TForm_MInsert ("고객등록"): adds a customer or edits one.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRoomList;

class TForm_MInsert : public QDialog {
    Q_OBJECT
public:
    // seq: the customer to edit, 0 for a new one.
    TForm_MInsert(QWidget* owner, TRoomList& list, int seq);

    QLineEdit *edt_Name, *edt_Tel, *edt_Carnum;
    QPlainTextEdit* memo_Etc;
    QPushButton *btn_Save, *btn_Close;

    // Saves and closes. A duplicate name or a refused write says why and
    // keeps the dialog open with what was typed; the lookup lists are read
    // again only after a save that happened.
    void btn_SaveClick();
    int savedSeq() const { return savedSeq_; }

private:
    TRoomList& list_;
    int seq_, savedSeq_ = 0;
};
