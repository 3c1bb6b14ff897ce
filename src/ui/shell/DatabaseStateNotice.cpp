/*
 * Turns the connection's lost and restored signals into a status line and a single non-modal
 * message box. A loss opens the box or updates the open one; a recovery only rewrites a box still
 * on screen.
 */
#include "ui/shell/DatabaseStateNotice.h"
#include "core/db/ConnectionState.h"
#include <QApplication>
#include <QMessageBox>

DatabaseStateNotice::DatabaseStateNotice(QWidget* board, ConnectionState& state, StatusText statusText)
    : QObject(board), board_(board), statusText_(std::move(statusText)) {
    connect(&state, &ConnectionState::lost, this, [this](const QString& message) {
        // The status list gets the first line of the message only; the box shows the whole text.
        statusText_(message.section(u'\n', 0, 0));
        show(message, true);
    });
    connect(&state, &ConnectionState::restored, this, [this](const QString& message) {
        statusText_(message);
        // Only an open message is changed: one that the operator closed stays closed.
        if (box_ && box_->isVisible()) show(message, false);
    });
}

void DatabaseStateNotice::keptFramesStored(int count) {
    statusText_(QStringLiteral("보관해 둔 객실 신호 %1건을 들어온 차례대로 저장했습니다").arg(count));
}

void DatabaseStateNotice::show(const QString& text, bool trouble) {
    // Closing the box deletes it and the QPointer turns null, so the next loss builds a new one.
    if (!box_) {
        box_ = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, board_);
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setWindowModality(Qt::NonModal); // the board goes on behind it
    }
    box_->setIcon(trouble ? QMessageBox::Warning : QMessageBox::Information);
    box_->setText(text);
    // A further loss while the box is open changes its text but does not count as another opening.
    if (!box_->isVisible()) {
        ++opened_;
        box_->show();
    }
    box_->raise();
}
