#pragma once
// Qt's own texts in Korean: the standard buttons ("확인", "취소"), the print
// and file dialogs and their messages. The translations come with the system
// (Debian's qt6-translations-l10n) in Qt's translations folder.
class QCoreApplication;
class QTranslator;

namespace QtTranslations {
// Loads qtbase_ko into the application; call once, after the application
// object exists. The translator belongs to the application; none when the
// system has no such file: Qt's texts then stay in English and the program
// runs on.
QTranslator* installKorean(QCoreApplication& app);
}
