/*
 * Builds a database from SQL scripts compiled in as Qt resources. Scripts are cut into single
 * statements, which are written one at a time in script order, and the first failure stops the
 * run. A new installation passes through creation, the base scripts and then the upgrades.
 */
#include "core/db/Schema.h"
#include "core/db/Database.h"
#include "core/db/SchemaVersion.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Kept outside any namespace, because Q_INIT_RESOURCE does not work inside one.
static void initSchemaResources() { Q_INIT_RESOURCE(schema); }

QStringList splitSqlScript(const QString& script) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString current;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& raw : script.split(u'\n')) {
        const QString line = raw.trimmed();
        // Only between statements; a comment line inside a statement stays part of it.
        if (current.isEmpty() && (line.isEmpty() || line.startsWith(QLatin1String("--")))) continue;
        const auto m = setTerm.match(line);
        if (current.isEmpty() && m.hasMatch()) {
            // "SET TERM ^ ;" makes "^" the terminator, so the semicolons inside a trigger body no
            // longer split it; "SET TERM ; ^" switches back.
            term = m.captured(1);
            continue;
        }
        current += raw + u'\n';
        // A terminator counts only at the end of a line.
        if (line.endsWith(term)) {
            current = current.trimmed();
            current.chop(term.size());
            out << current.trimmed();
            current.clear();
        }
    }
    // A last statement without terminator is still delivered.
    if (!current.trimmed().isEmpty()) out << current.trimmed();
    return out;
}

void runSqlScript(Database& db, const QString& script) {
    for (const QString& sql : splitSqlScript(script)) {
        try {
            db.write(sql);
        } catch (const DbError& e) {
            throw DbError(e.text + QStringLiteral("\nstatement: ") + sql);
        }
    }
}

QStringList schemaScripts() {
    initSchemaResources();
    QStringList out;
    const QDir dir(QStringLiteral(":/db")); // version 1; the upgrades sit in :/db/upgrade
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (f.open(QIODevice::ReadOnly)) out << QString::fromUtf8(f.readAll());
    }
    return out;
}

void createInstallation(const QString& name, const QString& user, const QString& password, bool forcedWrites,
                        bool upToDate) {
    Database::create(name, user, password, forcedWrites);
    Database db(name, user, password);
    for (const QString& script : schemaScripts()) runSqlScript(db, script);
    if (upToDate) upgradeSchema(db);
    db.close();
}
