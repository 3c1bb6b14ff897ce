/*
 * Loads Qt's Korean texts and installs them in the application, or reports on stderr that they are
 * missing.
 */
#include "platform/QtTranslations.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

QTranslator* QtTranslations::installKorean(QCoreApplication& app) {
    // Owned by the application: it lives as long as the texts it translates.
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_ko"), folder) || !QCoreApplication::installTranslator(translator)) {
        // Otherwise the unused translator would stay with its parent until the application ends.
        // Deleting it also detaches it from the parent.
        delete translator;
        std::fprintf(stderr, "innboard: Qt's Korean texts (qtbase_ko) not found in %s; Qt's dialogs stay in English\n",
                     qPrintable(folder));
        return nullptr;
    }
    return translator;
}
