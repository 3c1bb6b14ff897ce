#pragma once
// RecordListWindow: the shape of every register window (expenses, sale goods,
// expense items, customers, employees): a table of records with add, edit,
// delete and close buttons. It owns the buttons, what they do, the question
// before a delete, the message after a refused delete and the reload; a
// register gives its table, how a record is read from the selected row, how
// its entry dialog opens and how a record is deleted.
#include <QDialog>
#include <QString>

class QPushButton;
class QTableWidget;

class RecordListWindow : public QDialog {
    Q_OBJECT
public:
    // The register's own table read again (and its selection put back).
    virtual void reload() = 0;
    // The record of the selected row; 0 when no record row is selected.
    virtual int selectedRecord() const = 0;

    void registerNew();
    void editSelected();
    // Asks first; a refused delete says so; the table is read again either way.
    void deleteSelected();

protected:
    // Made by addActions; object names "registerButton", "editButton",
    // "deleteButton", "closeButton".
    QPushButton *registerButton = nullptr, *editButton = nullptr, *deleteButton = nullptr, *closeButton = nullptr;

    struct Texts {
        QString deleteQuestion; // asked before a delete
        QString deleteFailed;   // said when the database refused it
    };
    RecordListWindow(QWidget* owner, Texts texts);

    // Makes the four buttons ("<registerCaption>", 수정, 삭제, 닫기) and wires
    // them and the table's double click; the register places them. Called
    // where the register made its buttons, so the tab order stays its own.
    void addActions(QTableWidget* table, const QString& registerCaption);
    // An edit with no record selected opens the entry dialog as a new record.
    void setEditWithoutSelectionAddsNew(bool on) { editWithoutSelectionAddsNew_ = on; }

    // Opens the entry dialog (0: a new record); true when the table is to be
    // read again.
    virtual bool openEntry(int seq) = 0;
    // False when the database refused (already logged).
    virtual bool removeRecord(int seq) = 0;

private:
    Texts texts_;
    bool editWithoutSelectionAddsNew_ = false;
};
