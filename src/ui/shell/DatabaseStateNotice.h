#pragma once
// The one message about a database that cannot be written. It opens once
// when writing stops, beside the board and without stopping it (frames go on
// being taken and kept), and says so when writing works again; the status
// list carries both moments and how many kept room signals were stored.
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <functional>

class ConnectionState;
class QWidget;

class DatabaseStateNotice : public QObject {
    Q_OBJECT
public:
    using StatusText = std::function<void(const QString&)>;
    DatabaseStateNotice(QWidget* board, ConnectionState& state, StatusText statusText);

    void keptFramesStored(int count);
    QMessageBox* box() const { return box_; }
    int opened() const { return opened_; } // times the message was opened

private:
    void show(const QString& text, bool trouble);
    QWidget* board_;
    StatusText statusText_;
    QPointer<QMessageBox> box_;
    int opened_ = 0;
};
