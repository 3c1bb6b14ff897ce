/*
 * Gives public access to the box's labels, history list and button; the pointers have no initial
 * value here.
 */
#pragma once
// TForm_About: the program information box ("프로그램정보").
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TForm_About : public QDialog {
    Q_OBJECT
public:
    explicit TForm_About(QWidget* owner);

    QLabel* img_Logo;
    QLabel* img_Board;
    QLabel* img_Key;
    QLabel* lbl_Tel;
    QListWidget* lst_History;
    QPushButton* Btn_Close;
};
