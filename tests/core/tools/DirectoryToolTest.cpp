// innboard-directory answers the login as the client reads it: run as a
// program on loopback, asked through the client's own request.
#include "core/remote/DirectoryLogin.h"
#include "core/settings/LocalSettings.h"
#include "support/ToolProcess.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Gives back the full path, ready for a command line. The file closes as f leaves scope, so its
// bytes are on disk before a tool is started on it.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return f.fileName();
}

struct Keys { // the key texts, in the settings the tool and the client share
    Keys() {
        LocalSettings::setValue(QStringLiteral("directory/vectorKey"), QStringLiteral("abc1234"));
        LocalSettings::setValue(QStringLiteral("directory/cipherKey"), QStringLiteral("zz99yy88"));
    }
    // Writes empty texts rather than what was there before, so a later test or table row starts
    // without keys unless it makes its own Keys.
    ~Keys() {
        LocalSettings::setValue(QStringLiteral("directory/vectorKey"), QString());
        LocalSettings::setValue(QStringLiteral("directory/cipherKey"), QString());
    }
};
}

TEST(DirectoryTool, AnswersEachAccountAsTheClientExpects) {
    // Set before the tool starts and before the cipher is built below, since both take their keys
    // from these settings. Being declared first, it also goes last, after the tool.
    Keys keys;
    QTemporaryDir dir;
    // One comment line, then five fields an account. The second account has blanks around its
    // password and one inside its folder, to tell trimming apart from dropping blanks.
    const QString accounts = writeFile(dir, QStringLiteral("accounts"),
                                       "# ID,password,address,folder,screen\n"
                                       "Motel1,Pw+1,203.0.113.7/3055,/srv/innboard/,1280\n"
                                       "inn2, secret ,inn2.example,C:\\Inn Board\\,1024\n");
    // Port 0 lets the system pick a free port, so a busy one cannot fail the test; tool.port()
    // tells which it was.
    ToolProcess tool(QStringLiteral("innboard-directory"),
                     {QStringLiteral("--accounts"), accounts, QStringLiteral("--port"), QStringLiteral("0"),
                      QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(tool.ok()) << qPrintable(tool.output());
    const QUrl url = DirectoryLogin::loginUrl(QStringLiteral("127.0.0.1:") + QString::number(tool.port()));
    const DirectoryCipher cipher(LocalSettings::directoryVectorKey(), LocalSettings::directoryCipherKey());
    using O = DirectoryLogin::Outcome;
    // Ids and passwords match whatever their case, and blanks around them do not count: "Secret"
    // fits the stored " secret ". "PW 1" must fail against "Pw+1", which it would not if the plus
    // turned into a blank on the way. "motel" is the start of Motel1 and still unknown. Host and
    // folder are left empty in the failing rows, where they are not compared.
    const struct { const char* id; const char* password; O::Kind kind; const char* host; const char* dir; int screen; } cases[] = {
        {"MOTEL1", "PW+1", O::LoggedIn, "203.0.113.7/3055", "/srv/innboard/", 1280},
        {" motel1 ", "pw+1", O::LoggedIn, "203.0.113.7/3055", "/srv/innboard/", 1280},
        {"MOTEL1", "PW 1", O::WrongPassword, "", "", 1024},
        {"INN2", "Secret", O::LoggedIn, "inn2.example", "C:\\Inn Board\\", 1024}, // a blank stays a blank
        {"nouser", "x", O::UnknownId, "", "", 1024},
        {"motel", "PW+1", O::UnknownId, "", "", 1024},
    };
    for (const auto& c : cases) {
        // The request carries just the id; the password stays here and is checked against the
        // answer with the cipher.
        const O o = DirectoryLogin::check(DirectoryLogin::postLogin(url, QString::fromUtf8(c.id)), QString::fromUtf8(c.password), cipher);
        EXPECT_EQ(o.kind, c.kind) << c.id;
        if (c.kind != O::LoggedIn) continue;
        EXPECT_EQ(o.host, QString::fromUtf8(c.host)) << c.id;
        EXPECT_EQ(o.dir, QString::fromUtf8(c.dir)) << c.id;
        EXPECT_EQ(o.screen, c.screen) << c.id;
    }
}

TEST(DirectoryTool, RefusesWhatItCannotServe) {
    QTemporaryDir dir;
    const QString bad = writeFile(dir, QStringLiteral("bad"), "ok,pw,host,/x/,1024\nbroken line\n");
    const struct { const char* name; QStringList args; bool keys; const char* says; } cases[] = {
        {"no accounts file", {}, true, "--accounts"},
        {"missing file", {QStringLiteral("--accounts"), dir.filePath(QStringLiteral("none"))}, true, "none"},
        {"bad line", {QStringLiteral("--accounts"), bad}, true, "line 2"},
        {"no keys", {QStringLiteral("--accounts"), writeFile(dir, QStringLiteral("good"), "a,b,c,d,1\n")}, false, "vectorKey"},
    };
    for (const auto& c : cases) {
        // Lives for one turn of the loop and outlasts the tool declared after it. The row without
        // keys therefore finds the texts blanked by the turn before.
        std::optional<Keys> keys;
        if (c.keys) keys.emplace();
        ToolProcess tool(QStringLiteral("innboard-directory"), c.args + QStringList{QStringLiteral("--port"), QStringLiteral("0")});
        EXPECT_FALSE(tool.ok()) << c.name;
        EXPECT_EQ(tool.stop(), 2) << c.name;
        EXPECT_TRUE(tool.output().contains(QString::fromUtf8(c.says))) << c.name << ": " << qPrintable(tool.output());
    }
}
