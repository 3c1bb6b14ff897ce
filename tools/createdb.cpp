// innboard-createdb [--demo] PATH: creates an empty installation (schema and
// seed rows); with --demo also a sample board of 20 rooms.
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/settings/LocalSettings.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    if (args.size() != 1 || args[0].startsWith(u'-')) {
        fprintf(stderr, "usage: innboard-createdb [--demo] PATH\n"
                        "  creates a new innboard database with every table and the seed rows;\n"
                        "  --demo adds a sample board of 20 rooms (101-120, signals 129-148)\n");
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
        if (demo) {
            Database db(name, LocalSettings::databaseUser(), LocalSettings::databasePassword());
            WriteDemoBoard(db);
        }
    } catch (const DbError& e) {
        fprintf(stderr, "innboard-createdb: %s\n", qPrintable(e.text));
        return 1;
    }
    printf("created %s\n", qPrintable(name));
    return 0;
}
