/*
 * Reads the version from the database's description and brings an older file forward one upgrade
 * script at a time. The highest script number is also the version the program expects, so adding a
 * script raises it. A file from a newer program is refused before anything is written.
 */
#include "core/db/SchemaVersion.h"
#include "core/db/Database.h"
#include "core/db/Schema.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>

static void initSchemaResources() { Q_INIT_RESOURCE(schema); }

namespace {
// Upgrade scripts by the version they bring the file to.
std::map<int, QString> upgradeScripts() {
    initSchemaResources();
    std::map<int, QString> out;
    const QDir dir(QStringLiteral(":/db/upgrade"));
    // The map orders by number, so upgrade 10 runs after 9 although its file name sorts before
    // "2-".
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        // A name without a leading number gives 0 and is left out, as is 1, which the base scripts
        // create.
        const int version = file.section(u'-', 0, 0).toInt();
        if (version > 1 && f.open(QIODevice::ReadOnly)) out[version] = QString::fromUtf8(f.readAll());
    }
    return out;
}

// The wording must match the pattern in schemaVersionOf, or an upgraded file would read as version
// 0.
QString versionMark(int version) {
    return QStringLiteral("COMMENT ON DATABASE IS 'innboard schema ") + QString::number(version) + u'\'';
}
}

SchemaTooNew::SchemaTooNew(int fileVersion, int programVersion)
    : std::runtime_error("database schema newer than the program"),
      message(QStringLiteral("데이터베이스가 이 프로그램보다 새 버전입니다 (데이터베이스 %1, 프로그램 %2).\n"
                             "프로그램을 최신 버전으로 업데이트해 주십시오. 데이터베이스는 변경하지 않았습니다.")
                  .arg(fileVersion)
                  .arg(programVersion)) {}

int schemaVersionOf(Database& db) {
    const DbResult r = db.read(QStringLiteral("Select RDB$DESCRIPTION From RDB$DATABASE"));
    if (r.isEmpty()) return 0;
    static const QRegularExpression mark(QStringLiteral("^innboard schema (\\d+)$"));
    const auto m = mark.match(r.value(0, 0).toText().trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int programSchemaVersion() {
    const auto scripts = upgradeScripts();
    return scripts.empty() ? 1 : scripts.rbegin()->first;
}

int upgradeSchema(Database& db) {
    const int current = schemaVersionOf(db);
    const int latest = programSchemaVersion();
    if (current > latest) throw SchemaTooNew(current, latest);
    int applied = 0;
    for (const auto& [version, script] : upgradeScripts()) {
        if (version <= current) continue;
        // One transaction per upgrade: if 3 fails after 2 was committed, the file stays at 2 and
        // the next call resumes with 3.
        Transaction t(db);
        try {
            for (const QString& sql : splitSqlScript(script)) t.exec(sql);
            // The mark is written before the commit, so script and version are stored together.
            t.exec(versionMark(version));
            t.commit();
        } catch (const DbError& e) {
            throw DbError(QStringLiteral("schema upgrade to version %1 failed: ").arg(version) + e.text);
        }
        ++applied;
    }
    return applied;
}
