// Qt's own texts in Korean from the system's translations: the standard
// buttons of every message box and dialog, and the print dialog's messages.
#include "platform/QtTranslations.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {
QString okText() {
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok);
    return box.button(QMessageBox::Ok)->text();
}
}

TEST(QtTranslations, StandardButtonsAndPrintMessagesReadInKorean) {
    const QString english = okText();
    QTranslator* korean = QtTranslations::installKorean(*qApp);
    ASSERT_NE(korean, nullptr) << "qtbase_ko missing: scripts/install-deps.sh installs qt6-translations-l10n";
    QMessageBox box(QMessageBox::Question, QStringLiteral("innboard"), QStringLiteral("종료 하시겠습니까?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("확인"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("취소"));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Close);
    EXPECT_NE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Save"));
    // What the print dialog says about a file it cannot write.
    EXPECT_NE(QPrintDialog::tr("File %1 is not writable.\nPlease choose a different file name."),
              QStringLiteral("File %1 is not writable.\nPlease choose a different file name."));

    QCoreApplication::removeTranslator(korean);
    delete korean;
    EXPECT_EQ(okText(), english) << "the test leaves Qt's texts as it found them";
}
