/*
 * Holds a line edit to a byte limit by checking the text after each change and cutting it when too
 * long.
 */
#include "ui/common/ColumnLimit.h"
#include "core/base/Cp949.h"
#include <QLineEdit>

void LimitToColumn(QLineEdit* edit, int maxBytes) {
    edit->setMaxLength(maxBytes); // never more characters than bytes
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, maxBytes](const QString& text) {
        if (Cp949Size(text) <= maxBytes) return;
        const int cursor = edit->cursorPosition();
        const QString cut = CutToCp949Size(text, maxBytes);
        // setText moves the cursor to the end and emits textChanged again; that nested call
        // returns once the text fits.
        edit->setText(cut);
        edit->setCursorPosition(std::min<int>(cursor, int(cut.size())));
    });
}
