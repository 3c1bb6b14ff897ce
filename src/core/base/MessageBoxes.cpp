/*
 * Passes messages and questions to the current handler, after running the hook set for that
 * purpose. The handler pointer starts at the stderr fallback and returns to it on
 * install(nullptr), so it is never null.
 */
#include "core/base/MessageBoxes.h"
#include <cstdio>

namespace {
class StderrHandler : public MessageHandler {
public:
    void info(const QString& text) override { fprintf(stderr, "[info] %s\n", qPrintable(text)); }
    bool confirm(const QString& text, int, int) override {
        fprintf(stderr, "[confirm -> cancel] %s\n", qPrintable(text));
        return false;
    }
};
StderrHandler fallback;
MessageHandler* current = &fallback;
std::function<void()> beforeMessage;
void prepare() {
    if (beforeMessage) beforeMessage();
}
}

namespace MessageBoxes {
MessageHandler& handler() { return *current; }
// Only the pointer is kept, so h must outlive its time as the installed handler.
void install(MessageHandler* h) { current = h ? h : &fallback; }
void setBeforeMessage(std::function<void()> f) { beforeMessage = std::move(f); }
}

void showInfo(const QString& text) {
    // The hook must finish first, because the handler may wait for the operator.
    prepare();
    MessageBoxes::handler().info(text);
}

bool askConfirm(const QString& text, int x, int y) {
    prepare();
    return MessageBoxes::handler().confirm(text, x, y);
}
