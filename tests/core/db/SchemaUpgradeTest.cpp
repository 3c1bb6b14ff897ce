// A file of an older schema is brought up to date at start-up, in order and
// once; a file of a newer program is refused without being touched.
#include "core/db/Database.h"
#include "core/db/Schema.h"
#include "core/db/SchemaVersion.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A version-1 installation, as the first innboard-createdb made it, in a
// program folder's data/ so that a room list can open it.
struct OldInstallation {
    OldInstallation() {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        createInstallation(path(), LocalSettings::databaseUser(), LocalSettings::databasePassword(), false, false);
    }
    QString path() const { return dir.filePath(QStringLiteral("data/innboard.gdb")); }
    std::unique_ptr<Database> open() const {
        return std::make_unique<Database>(path(), LocalSettings::databaseUser(), LocalSettings::databasePassword());
    }
    QTemporaryDir dir;
};

bool hasIndex(Database& db, const QString& name) {
    return !db.read(QStringLiteral("Select 1 From RDB$INDICES Where RDB$INDEX_NAME = '") + name.toUpper() + u'\'').isEmpty();
}
}

TEST(SchemaUpgrade, VersionOneFileIsUpgradedOnceAndKeepsItsRows) {
    OldInstallation old;
    {
        auto db = old.open();
        ASSERT_EQ(schemaVersionOf(*db), 1);
        EXPECT_FALSE(hasIndex(*db, QStringLiteral("Room_Seq_Desc")));
        db->write(QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime) Values(0, 1, 3, 2, '2026-01-01 10:00:00')"));
        EXPECT_EQ(upgradeSchema(*db), programSchemaVersion() - 1);
    }
    auto db = old.open();
    EXPECT_EQ(schemaVersionOf(*db), programSchemaVersion());
    EXPECT_TRUE(hasIndex(*db, QStringLiteral("Room_Seq_Desc")));
    EXPECT_EQ(db->read(QStringLiteral("Select Count(*) From Room")).value(0, 0).toInt(), 1);
    EXPECT_EQ(upgradeSchema(*db), 0); // nothing left to do
}

TEST(SchemaUpgrade, StartUpUpgradesAnOldFileBeforeLoading) {
    OldInstallation old;
    MessageRecorder messages;
    RoomList list(QString(), old.dir.path() + u'/');
    try {
        list.loadAll(false);
    } catch (const LoadError&) {
        // The program folder has no door pictures; the upgrade step ran before that.
    }
    EXPECT_EQ(schemaVersionOf(list.db()), programSchemaVersion());
}

TEST(SchemaUpgrade, NewerFileIsRefusedWithAMessageAndLeftAlone) {
    TestSupport::FreshDatabase fresh;
    {
        auto db = fresh.open();
        db->write(QStringLiteral("COMMENT ON DATABASE IS 'innboard schema 999'"));
    }
    auto db = fresh.open();
    EXPECT_THROW(upgradeSchema(*db), SchemaTooNew);
    EXPECT_EQ(schemaVersionOf(*db), 999);
    db->close();
    RoomList list(QString(), fresh.dir());
    try {
        list.loadAll(false);
        FAIL() << "a newer file was loaded";
    } catch (const LoadError& e) {
        EXPECT_TRUE(e.message.contains(QStringLiteral("새 버전"))) << e.message.toStdString();
    }
    EXPECT_EQ(schemaVersionOf(list.db()), 999);
}
