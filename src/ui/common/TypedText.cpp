#include "ui/common/TypedText.h"
#include "core/base/MessageBoxes.h"
#include "core/base/StoredText.h"
#include <QWidget>

bool TypedTextsFit(const QVector<TypedText>& texts) {
    QStringList refusals;
    QWidget* first = nullptr;
    for (const TypedText& t : texts) {
        const QString refusal = StoredTextRefusal(t.field, t.text, t.maxBytes);
        if (refusal.isEmpty()) continue;
        refusals << refusal;
        if (!first) first = t.widget;
    }
    if (refusals.isEmpty()) return true;
    ShowInfo(refusals.join(u'\n') + u'\n' + StoredTextKeptLine());
    if (first) first->setFocus();
    return false;
}
