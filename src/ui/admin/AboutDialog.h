/*
 * Keeps the widgets of the information box as public pointers, which the constructor fills with
 * children of the dialog.
 */
#pragma once
// AboutDialog: the program information box ("프로그램정보").
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);

    QLabel* logoImage;
    QLabel* boardImage;
    QLabel* keyImage;
    QLabel* phoneLabel;
    QListWidget* historyList;
    QPushButton* closeButton;
};
