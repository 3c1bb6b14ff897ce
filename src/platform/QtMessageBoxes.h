#pragma once
// The program's real message boxes behind showInfo and askConfirm.
#include "core/base/MessageBoxes.h"

class QtMessageBoxes : public MessageHandler {
public:
    void info(const QString& text) override;
    bool confirm(const QString& text, int x, int y) override;
};
