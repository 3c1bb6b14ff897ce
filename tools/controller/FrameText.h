#pragma once
// The texts the controller simulator reads: a frame "code,value" (decimal,
// 0-255 each) and a script line "delay_ms code,value", with # starting a
// comment. Parsing never throws: a bad text gives an error message.
#include <QString>
#include <optional>

struct Frame {
    int code = 0;
    int value = 0;
};

struct ParsedFrame {
    std::optional<Frame> frame; // empty: nothing to send (blank, comment or error)
    QString error;              // set when the text is not a frame
};

struct ScriptStep {
    std::optional<Frame> frame;
    long long delayMs = 0; // wait before sending, at speed 1
    QString error;
};

// "129,3"; blank lines and comments give neither frame nor error.
ParsedFrame parseFrameLine(const QString& line);
// "1500 129,3"
ScriptStep parseScriptLine(const QString& line);
