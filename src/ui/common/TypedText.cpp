/*
 * Tests every text before saying anything, so a single message lists all refusals.
 */
#include "ui/common/TypedText.h"
#include "core/base/MessageBoxes.h"
#include "core/base/StoredText.h"
#include <QWidget>

bool typedTextsFit(const QVector<TypedText>& texts) {
    QStringList refusals;
    QWidget* first = nullptr;
    for (const TypedText& t : texts) {
        const QString refusal = storedTextRefusal(t.field, t.text, t.maxBytes);
        if (refusal.isEmpty()) continue;
        refusals << refusal;
        // A refused text without a widget leaves the focus to the next refused one that has a
        // widget.
        if (!first) first = t.widget;
    }
    if (refusals.isEmpty()) return true;
    showInfo(refusals.join(u'\n') + u'\n' + storedTextKeptLine());
    if (first) first->setFocus();
    return false;
}
