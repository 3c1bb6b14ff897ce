// The directory's reply and what it means for a login.
#include "core/remote/DirectoryLogin.h"
#include "core/remote/DirectoryReply.h"
#include "core/remote/RemoteAddress.h"
#include <gtest/gtest.h>

namespace {
// The replies below and the login check share this one cipher; with another key the check could
// not recover the host or match the password.
const DirectoryCipher cipher(QStringLiteral("k3y7vec"), QStringLiteral("c1pher88"));

// A reply as the service writes it, its Base64 "+" optionally sent as spaces.
QByteArray replyFor(const QString& address, const QString& password, bool plusAsSpace = false) {
    QString ip = cipher.encipher(address), pass = cipher.encipher(password);
    // A "+" read as form data turns into a space. The swap touches the enciphered fields alone, so
    // the blank inside the directory path stays as it is.
    if (plusAsSpace) {
        ip.replace(u'+', u' ');
        pass.replace(u'+', u' ');
    }
    // The path holds a comma and ends in a backslash just before the closing quote, so the parser
    // must neither split there nor take the backslash as an escape. The line break after 1280 must
    // not spoil the number.
    return (QStringLiteral("result=ok,Dir=\"C:\\Inn board, 2\\\",publicip=") + ip + QStringLiteral(",pass=") + pass +
            QStringLiteral(",screen=1280\r\n"))
        .toUtf8();
}
}

TEST(DirectoryReply, FieldsQuotesAndScreenWidth) {
    // Here the quotes enclose name and value together, while replyFor quotes the value alone; both
    // forms must give the bare path. A line break and a blank, not a comma, part it from the next
    // field.
    const DirectoryReply r = parseDirectoryReply("a=1,\"Dir=C:\\x, y\\\"\n PUBLICIP=AB CD,pass=xy,screen=800");
    EXPECT_FALSE(r.unknownId);
    EXPECT_EQ(r.dir, QStringLiteral("C:\\x, y\\"));
    EXPECT_EQ(r.publicIp, QStringLiteral("AB+CD")); // names in any case; "+" back in Base64 fields
    EXPECT_EQ(r.pass, QStringLiteral("xy"));
    EXPECT_EQ(r.screen, 800);
    // A width that is missing, negative or not a number falls back to 1024; blanks around a good
    // number are ignored.
    const struct { const char* body; int screen; } widths[] = {
        {"screen=abc", 1024}, {"Dir=x", 1024}, {"screen=-5", 1024}, {"screen= 1920 ", 1920}};
    for (const auto& w : widths) EXPECT_EQ(parseDirectoryReply(w.body).screen, w.screen) << w.body;
    EXPECT_TRUE(parseDirectoryReply("error: nouser").unknownId);
}

TEST(DirectoryReply, LoginOutcomes) {
    using O = DirectoryLogin::Outcome;
    const std::optional<QByteArray> good = replyFor(QStringLiteral("203.0.113.9/3055"), QStringLiteral("Secret+1"));
    // An account whose password is empty gives BadReply even when nothing was typed, so two empty
    // strings do not count as a match. A missing answer and an empty one both end as NoAnswer.
    const struct { const char* name; std::optional<QByteArray> reply; QString typed; O::Kind kind; } cases[] = {
        {"matching password", good, QStringLiteral("Secret+1"), O::LoggedIn},
        {"password in other case, with blanks", good, QStringLiteral("  sECRET+1 "), O::LoggedIn},
        {"wrong password", good, QStringLiteral("Secret+2"), O::WrongPassword},
        {"empty password typed", good, QString(), O::WrongPassword},
        {"account without password", replyFor(QStringLiteral("h"), QString()), QString(), O::BadReply},
        {"spaces for plus", replyFor(QStringLiteral("203.0.113.9/3055"), QStringLiteral("Secret+1"), true),
         QStringLiteral("Secret+1"), O::LoggedIn},
        {"unknown id", QByteArray("nouser"), QStringLiteral("x"), O::UnknownId},
        {"no answer", std::nullopt, QStringLiteral("x"), O::NoAnswer},
        {"empty answer", QByteArray(), QStringLiteral("x"), O::NoAnswer},
        {"no fields", QByteArray("hello"), QStringLiteral("x"), O::BadReply},
        {"fields not Base64", QByteArray("Dir=C:\\,publicip=@@,pass=@@"), QStringLiteral("x"), O::BadReply},
    };
    for (const auto& c : cases) {
        const O o = DirectoryLogin::check(c.reply, c.typed, cipher);
        EXPECT_EQ(o.kind, c.kind) << c.name;
        if (c.kind != O::LoggedIn) EXPECT_FALSE(DirectoryLogin::messageFor(c.kind).isEmpty()) << c.name;
    }
    // Enough spaces-for-plus to be sure one "+" was in play.
    int withPlus = 0;
    for (int i = 0; i < 200; ++i) {
        const QString pw = QStringLiteral("PASSWORD%1").arg(i);
        // A password whose cipher text has no "+" would pass without touching the replacement, so
        // it is skipped; the count after the loop proves that some were tested.
        if (!cipher.encipher(pw).contains(u'+')) continue;
        ++withPlus;
        EXPECT_EQ(DirectoryLogin::check(replyFor(QStringLiteral("h"), pw, true), pw, cipher).kind, O::LoggedIn) << pw.toStdString();
    }
    EXPECT_GT(withPlus, 0);
    const O o = DirectoryLogin::check(good, QStringLiteral("secret+1"), cipher);
    EXPECT_EQ(o.host, QStringLiteral("203.0.113.9/3055"));
    EXPECT_EQ(o.dir, QStringLiteral("C:\\Inn board, 2\\"));
    EXPECT_EQ(o.screen, 1280);
}

TEST(DirectoryReply, ServiceAddressesAndBusinessAddresses) {
    EXPECT_EQ(DirectoryLogin::loginUrl(QStringLiteral("dir.example")).toString(),
              QStringLiteral("http://dir.example/application/islogin.asp"));
    EXPECT_EQ(DirectoryLogin::loginUrl(QStringLiteral("127.0.0.1:8080")).toString(),
              QStringLiteral("http://127.0.0.1:8080/application/islogin.asp"));
    // The given scheme is kept, but the path "/x" gives way to the fixed login path.
    EXPECT_EQ(DirectoryLogin::loginUrl(QStringLiteral("https://dir.example/x")).toString(),
              QStringLiteral("https://dir.example/application/islogin.asp"));
    EXPECT_FALSE(DirectoryLogin::loginUrl(QString()).isValid());

    // The number after a slash is the port, 3050 without one; the colons of "::1" belong to the
    // host. Ports 0 and 70000 lie outside 1 to 65535, and a bad port empties the host just as a
    // bad name does.
    const struct { const char* text; const char* host; int port; } addresses[] = {
        {"203.0.113.5", "203.0.113.5", 3050}, {" motel.example/3055 ", "motel.example", 3055},
        {"::1", "::1", 3050}, {"a b", "", 3050}, {"h/0", "", 3050}, {"h/70000", "", 3050},
        {"h;rm -rf", "", 3050}, {"", "", 3050}};
    for (const auto& a : addresses) {
        const RemoteAddress r = parseRemoteAddress(QString::fromLatin1(a.text));
        EXPECT_EQ(r.host, QString::fromLatin1(a.host)) << a.text;
        // A rejected address has no port worth comparing, so the 3050 in those rows is a filler.
        if (r.valid()) EXPECT_EQ(r.port, a.port) << a.text;
    }
    // The port goes into the database name when it differs from the default, and the folder's own
    // closing separator is used instead of adding a second one.
    EXPECT_EQ(parseRemoteAddress(QStringLiteral("h/3055")).databaseName(QStringLiteral("/srv/inn/")),
              QStringLiteral("h/3055:/srv/inn/data/innboard.gdb"));
    EXPECT_EQ(parseRemoteAddress(QStringLiteral("h")).databaseName(QStringLiteral("C:\\Innboard\\")),
              QStringLiteral("h:C:\\Innboard\\data/innboard.gdb"));
}
