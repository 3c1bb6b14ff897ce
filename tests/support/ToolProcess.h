#pragma once
// One of our companion programs (relay, directory) run by a test: started
// with its arguments, its listening port read from the line it prints, and
// stopped with SIGTERM when the object goes.
#include <QProcess>
#include <QString>

class ToolProcess {
public:
    // `program`: a file name in the build folder ("innboard-relay").
    ToolProcess(const QString& program, const QStringList& args);
    ~ToolProcess() { stop(); }
    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    QString output() const { return output_; } // what it printed before listening, or on failure
    int stop();                                // exit code, -1 when it had to be killed
    QProcess& process() { return process_; }
    static QString pathOf(const QString& program);

private:
    QProcess process_;
    QString output_;
    int port_ = 0;
};
