#pragma once
// A real pseudo-terminal pair standing in for the controllers' serial line:
// the program under test opens slavePath(); the test plays the controllers
// (or listens to them) on the master side.
#include <QByteArray>
#include <QString>

class Pty {
public:
    Pty();  // raw mode on both sides; the test keeps its slave end open so
    ~Pty(); // the line stays up while the program opens and closes its own
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }

    void write(const QByteArray& bytes);
    // Hangs up: the far end of the line goes away (a cable or USB adapter
    // pulled). The slave side reads end-of-line errors from then on.
    void closeMaster();
    // Reads from the master until n bytes came or timeoutMs passed without any.
    QByteArray read(int n, int timeoutMs = 5000);
    // Whatever the master has right now, after waiting up to waitMs for a first byte.
    QByteArray readAvailable(int waitMs);

private:
    int master_ = -1, slave_ = -1;
    QString slavePath_;
};

// Bytes from a list of numbers: bytes({0x81, 0x03}).
QByteArray bytes(std::initializer_list<int> values);
