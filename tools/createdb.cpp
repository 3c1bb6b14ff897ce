// innboard-createdb PATH: creates an empty installation (schema and seed rows).
#include "data/Database.h"
#include "data/Schema.h"
#include "data/LocalSettings.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || args[0].startsWith(u'-')) {
        fprintf(stderr, "usage: innboard-createdb PATH\n");
        return 2;
    }
    const QString path = args[0];
    if (QFileInfo::exists(path)) {
        fprintf(stderr, "innboard-createdb: %s already exists; nothing was changed\n", qPrintable(path));
        return 1;
    }
    const QString name = QFileInfo(path).absoluteFilePath();
    try {
        CreateInstallation(name, LocalSettings::databaseUser(), LocalSettings::databasePassword());
    } catch (const DbError& e) {
        fprintf(stderr, "innboard-createdb: %s\n", qPrintable(e.text));
        return 1;
    }
    printf("created %s\n", qPrintable(name));
    return 0;
}
