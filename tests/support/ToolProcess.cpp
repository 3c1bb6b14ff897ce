/*
 * Starts a companion program and blocks until it prints the port it listens on, gathering its
 * output on the way. The port stays 0 when the start fails or no such line comes, and the output
 * then holds the reason.
 */
#include "support/TestSupport.h"
#include "support/ToolProcess.h"
#include <QRegularExpression>

QString ToolProcess::pathOf(const QString& program) { return (TestSupport::binaryDir() + QStringLiteral("/")) + program; }

ToolProcess::ToolProcess(const QString& program, const QStringList& args) {
    process_.start(pathOf(program), args);
    if (!process_.waitForStarted(10000)) {
        output_ = process_.errorString();
        return;
    }
    static const QRegularExpression portWord(QStringLiteral("port (\\d+)"));
    // The second condition drains lines already buffered after the program has exited or fallen
    // silent; a half line waits for its end.
    while (process_.waitForReadyRead(10000) || process_.canReadLine()) {
        if (!process_.canReadLine()) continue;
        const QString line = QString::fromUtf8(process_.readLine());
        output_ += line;
        const QRegularExpressionMatch m = portWord.match(line);
        if (m.hasMatch()) {
            port_ = m.captured(1).toInt();
            return;
        }
    }
    output_ += QString::fromUtf8(process_.readAllStandardError());
}

int ToolProcess::stop() {
    // A program that ended by itself still reports its exit code, and a crash gives -1. This also
    // makes a second stop, from the destructor, harmless.
    if (process_.state() == QProcess::NotRunning)
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}
