/*
 * Runs the register, edit and delete actions of a record list. Each action works on a record
 * number, with 0 standing for none, and calls reload so that the table follows the stored records.
 */
#include "ui/common/RecordListWindow.h"
#include "core/base/MessageBoxes.h"
#include <QPushButton>
#include <QTableWidget>

RecordListWindow::RecordListWindow(QWidget* owner, Texts texts) : QDialog(owner), texts_(std::move(texts)) {}

// The buttons are children of the window, which deletes them with itself. A double click on a cell
// takes the same path as the edit button.
void RecordListWindow::addActions(QTableWidget* table, const QString& registerCaption) {
    registerButton = new QPushButton(registerCaption, this);
    editButton = new QPushButton(QStringLiteral("수정"), this);
    deleteButton = new QPushButton(QStringLiteral("삭제"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    registerButton->setObjectName(QStringLiteral("registerButton"));
    editButton->setObjectName(QStringLiteral("editButton"));
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(registerButton, &QPushButton::clicked, this, &RecordListWindow::registerNew);
    connect(editButton, &QPushButton::clicked, this, &RecordListWindow::editSelected);
    connect(deleteButton, &QPushButton::clicked, this, &RecordListWindow::deleteSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(table, &QTableWidget::cellDoubleClicked, this, &RecordListWindow::editSelected);
}

void RecordListWindow::registerNew() {
    // 0 asks for a new record; the list is read again only if openEntry reports true.
    if (openEntry(0)) reload();
}

void RecordListWindow::editSelected() {
    const int seq = selectedRecord();
    // With editWithoutSelectionAddsNew_ set, 0 goes on to openEntry, just as in registerNew.
    if (seq == 0 && !editWithoutSelectionAddsNew_) return;
    if (openEntry(seq)) reload();
}

void RecordListWindow::deleteSelected() {
    const int seq = selectedRecord();
    if (seq == 0) return;
    if (!askConfirm(texts_.deleteQuestion)) return;
    if (!removeRecord(seq)) showInfo(texts_.deleteFailed);
    // Runs after a failed removal too, so the list is read afresh either way.
    reload();
}
