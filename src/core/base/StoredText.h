#pragma once
// The one rule for every text the operator types: it is stored as CP949
// bytes, as SqlText writes it (single quotes dropped), in a column of a fixed
// size. A text holding characters CP949 cannot hold, or longer than its
// column, is refused whole: nothing is cut, nothing becomes "?".
#include <QString>
#include <QStringList>

struct StoredTextCheck {
    int bytes = 0;          // CP949 bytes of the stored form
    QStringList unstorable; // characters CP949 cannot hold, each once, in the order typed
    bool fits(int maxBytes) const { return unstorable.isEmpty() && (maxBytes <= 0 || bytes <= maxBytes); }
};

StoredTextCheck checkStoredText(const QString& text);

// What the operator reads when `text` cannot be stored in the field
// (maxBytes <= 0: a field without a byte limit); empty when it can. It names
// the field, the limit and the characters that cannot be stored.
QString storedTextRefusal(const QString& field, const QString& text, int maxBytes);
// The closing line of every refusal: nothing stored, the typing kept.
QString storedTextKeptLine();
