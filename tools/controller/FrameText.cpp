/*
 * Turns one line of text into a frame or a worded error, for typed frames and for script steps.
 * Both public parsers cut the comment first, then parseFrame splits the pair and byteValue checks
 * each half. The result has three cases: a frame, an error, or neither for a line with nothing on
 * it. Callers must test for the third case before using the frame.
 */
#include "FrameText.h"
#include <QRegularExpression>
#include <QStringList>

namespace {
QString withoutComment(const QString& line) {
    const qsizetype hash = line.indexOf(u'#');
    return (hash >= 0 ? line.left(hash) : line).trimmed();
}

// Surrounding blanks are allowed: " 3 " gives 3, while "256", "-1" and "" give no value.
std::optional<int> byteValue(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok || v < 0 || v > 255) return std::nullopt;
    return v;
}

ParsedFrame parseFrame(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return {std::nullopt, QStringLiteral("\"%1\" is not a frame; write code,value such as 129,3").arg(text)};
    const auto code = byteValue(parts[0]);
    if (!code) return {std::nullopt, QStringLiteral("room code \"%1\" is not a number from 0 to 255").arg(parts[0].trimmed())};
    const auto value = byteValue(parts[1]);
    if (!value) return {std::nullopt, QStringLiteral("signal value \"%1\" is not a number from 0 to 255").arg(parts[1].trimmed())};
    return {Frame{*code, *value}, {}};
}
}

ParsedFrame parseFrameLine(const QString& line) {
    const QString text = withoutComment(line);
    if (text.isEmpty()) return {};
    return parseFrame(text);
}

ScriptStep parseScriptLine(const QString& line) {
    const QString text = withoutComment(line);
    if (text.isEmpty()) return {};
    // Splitting at blanks means the pair itself must have none: "1500 129, 3" makes three fields
    // and is refused, though parseFrameLine accepts "129, 3".
    const QStringList fields = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (fields.size() != 2)
        return {std::nullopt, 0, QStringLiteral("\"%1\" is not a script line; write delay_ms code,value such as 1500 129,3").arg(text)};
    bool ok = false;
    const long long delay = fields[0].toLongLong(&ok, 10);
    if (!ok || delay < 0) return {std::nullopt, 0, QStringLiteral("delay \"%1\" is not a number of milliseconds").arg(fields[0])};
    const ParsedFrame f = parseFrame(fields[1]);
    // A bad pair passes its error on with the delay still filled in, so callers must look at the
    // error first.
    return {f.frame, delay, f.error};
}
