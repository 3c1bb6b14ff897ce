#pragma once
// The one place through which the system tells and asks the operator.
#include <QString>
#include <functional>

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual void info(const QString& text) = 0;
    virtual bool confirm(const QString& text, int x, int y) = 0;
};

namespace MessageBoxes {
MessageHandler& handler();
// Installs h (not owned); nullptr restores the default, which writes to
// stderr and answers Cancel, so that a headless run never blocks.
void install(MessageHandler* h);
// Runs before every message (an empty function: nothing), so that writes
// still open are committed and no row stays locked while the operator reads.
void setBeforeMessage(std::function<void()> f);
}

// Tell the operator, or ask OK/Cancel (true for OK), through the installed handler.
void showInfo(const QString& text);
bool askConfirm(const QString& text, int x = 0, int y = 0);
