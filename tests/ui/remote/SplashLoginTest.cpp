// The splash login of remote client mode: the typed address, and the ID
// login against the real directory stand-in (innboard-directory) or, for
// replies it never writes, a web stand-in served by the test.
#include "app/SplashDialog.h"
#include "core/remote/DirectoryCipher.h"
#include "core/settings/LocalSettings.h"
#include "support/HttpStandIn.h"
#include "support/TestSupport.h"
#include "support/ToolProcess.h"
#include "ui/remote/SplashLogin.h"
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Logs in through the splash dialog's own fields and button, by typed address or by ID. Settings
// must come first, because it stores the directory host and both keys that the login works with; a
// Login is then built, prepare() is called, and run() fills the form and presses the button.
// Results are read from target(), from the recorded messages and from the remembered values in
// LocalSettings. The two keys are also used by the test itself to encipher replies, so both sides
// have to agree on them.
const QString VectorKey = QStringLiteral("vk12345"), CipherKey = QStringLiteral("ck123456");

// Per-computer settings of one test, put back as they were after it.
struct Settings {
    // Also empties the remembered ID and address, so a test that needs one must store it after
    // constructing this.
    Settings(const QString& directoryHost) {
        set(QStringLiteral("directory/host"), directoryHost);
        set(QStringLiteral("directory/vectorKey"), VectorKey);
        set(QStringLiteral("directory/cipherKey"), CipherKey);
        set(QStringLiteral("id"), QString());
        set(QStringLiteral("ip"), QString());
        // Matches the 1280 in the directory replies below, so the question about differing screen
        // widths stays away unless a test changes the width.
        SplashLogin::setScreenWidthForTests(1280);
    }
    // Settings and test width live outside the object and would carry over into the next test. The
    // five keys are left as empty strings.
    ~Settings() {
        for (const QString& k : {QStringLiteral("directory/host"), QStringLiteral("directory/vectorKey"),
                                 QStringLiteral("directory/cipherKey"), QStringLiteral("id"), QStringLiteral("ip")})
            LocalSettings::setValue(k, QString());
        SplashLogin::setScreenWidthForTests(0);
    }
    static void set(const QString& k, const QString& v) { LocalSettings::setValue(k, v); }
};

// The splash must be declared before the reference, which is bound to its remoteLogin. A test that
// checks several logins makes a new Login for each, so no field text or dialog result carries
// over.
struct Login {
    SplashDialog splash{false};
    SplashLogin& l = *splash.remoteLogin;
    // Fills the fields as a user would and presses "실행": true when the splash closed with OK.
    bool run(const QString& ip, const QString& id, const QString& pass, bool keepId = false, bool keepIp = false) {
        l.addressEdit->setText(ip);
        l.idEdit->setText(id);
        l.passwordEdit->setText(pass);
        l.idCheck->setChecked(keepId);
        l.addressCheck->setChecked(keepIp);
        l.loginButton->click();
        // A refused login leaves the splash open with its result not Accepted, so run() can be
        // called again on the same object.
        return splash.result() == QDialog::Accepted;
    }
};

QString remembered(const char* key) { return LocalSettings::value(QString::fromLatin1(key)).toString(); }
}

TEST(SplashLogin, TypedAddressLogsInWithoutPassword) {
    Settings settings{QString()}; // no directory service: the typed address still works
    // Stored after Settings, whose constructor empties this key, and before prepare(), which has
    // to bring it back into the field.
    LocalSettings::setValue(QStringLiteral("id"), QStringLiteral("OLDID"));
    MessageRecorder messages;
    Login login;
    ASSERT_TRUE(login.l.prepare());
    EXPECT_FALSE(login.l.loginButton->isHidden());
    EXPECT_EQ(login.l.idEdit->text(), QStringLiteral("OLDID")); // remembered fields come back
    EXPECT_TRUE(login.l.idCheck->isChecked());
    EXPECT_FALSE(login.l.addressCheck->isChecked());

    // Text after the address makes it invalid. The login is refused with a message, and the same
    // form then accepts a correct address.
    EXPECT_FALSE(login.run(QStringLiteral("10.0.0.1; rm"), QString(), QString()));
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_TRUE(messages.infos[0].startsWith(QStringLiteral("업소 IP가 올바르지 않습니다.")));

    // The blanks around the address are dropped and the "/3055" part is kept, both in the target
    // and in the remembered value.
    EXPECT_TRUE(login.run(QStringLiteral(" 192.0.2.4/3055 "), QString(), QString(), false, true));
    EXPECT_EQ(login.l.target().host, QStringLiteral("192.0.2.4/3055"));
    // A typed address brings no folder with it, so the locally configured one is used. In the ID
    // login the folder comes from the directory.
    EXPECT_EQ(login.l.target().dataFolder, LocalSettings::remoteProgramDir());
    EXPECT_EQ(remembered("ip"), QStringLiteral("192.0.2.4/3055"));
    EXPECT_EQ(remembered("id"), QString()); // unticked: the remembered ID is cleared
    EXPECT_EQ(messages.infos.size(), 1);
}

TEST(SplashLogin, TypingAddressOrIdClearsTheOther) {
    Settings settings{QString()};
    Login login;
    ASSERT_TRUE(login.l.prepare());
    login.splash.show();
    login.l.idEdit->setText(QStringLiteral("ABC"));
    // Only real key presses are under test here; the setText above merely puts something in the
    // field to be cleared.
    QTest::keyClicks(login.l.addressEdit, QStringLiteral("1"));
    EXPECT_TRUE(login.l.idEdit->text().isEmpty());
    QTest::keyClicks(login.l.idEdit, QStringLiteral("x"));
    EXPECT_TRUE(login.l.addressEdit->text().isEmpty());
}

TEST(SplashLogin, IdLoginThroughTheDirectory) {
    QTemporaryDir dir;
    QFile accounts(dir.filePath(QStringLiteral("accounts")));
    ASSERT_TRUE(accounts.open(QIODevice::WriteOnly));
    // The fields are ID, password, host, data folder and screen width, as the checks on the found
    // target confirm.
    accounts.write("Motel7,Door77,198.51.100.20/3055,/srv/innboard/,1280\n");
    accounts.close();
    // The keys are stored before the tool starts. The host cannot be known yet, because port 0
    // lets the tool pick a free port; a second Settings adds it afterwards.
    Settings keys{QString()};
    ToolProcess directory(QStringLiteral("innboard-directory"),
                          {QStringLiteral("--accounts"), accounts.fileName(), QStringLiteral("--port"), QStringLiteral("0"),
                           QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(directory.ok()) << qPrintable(directory.output());
    Settings settings{QStringLiteral("127.0.0.1:") + QString::number(directory.port())};
    // Must follow the second Settings, which empties the ID again. The accepted login with the box
    // unticked then has something to clear.
    LocalSettings::setValue(QStringLiteral("id"), QStringLiteral("SOMEONE"));

    const struct { const char* id; const char* pass; bool keepId; bool ok; const char* message; } cases[] = {
        {"nouser", "x", true, false, "아이디가 다릅니다. 정확히 입력해 주십시오."},
        {"Motel7", "Door78", true, false, "패스워드가 다릅니다. 정확히 입력해 주십시오."},
        {"Motel7", "", true, false, "패스워드가 다릅니다. 정확히 입력해 주십시오."},
        {" motel7 ", "door77", false, true, nullptr}, // any case; unticked box clears the remembered ID
    };
    RemoteDesk found; // what the accepted login found
    // Each case gets its own recorder and splash, so the message lists start empty.
    for (const auto& c : cases) {
        MessageRecorder messages;
        Login login;
        ASSERT_TRUE(login.l.prepare());
        EXPECT_EQ(login.run(QString(), QString::fromUtf8(c.id), QString::fromUtf8(c.pass), c.keepId), c.ok) << c.id;
        if (c.ok) found = login.l.target();
        EXPECT_EQ(messages.infos, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.id;
        EXPECT_TRUE(messages.confirms.isEmpty()); // same screen width
    }
    EXPECT_EQ(found.host, QStringLiteral("198.51.100.20/3055"));
    EXPECT_EQ(found.dataFolder, QStringLiteral("/srv/innboard/"));
    EXPECT_EQ(found.screenWidth, 1280);
    EXPECT_EQ(remembered("id"), QString());

    // Another screen width: asked, and Cancel stays in the splash.
    SplashLogin::setScreenWidthForTests(1024);
    // The account says 1280 and this computer now claims 1024, so both rounds ask once. The answer
    // alone decides whether the login goes through.
    for (bool answer : {false, true}) {
        MessageRecorder messages;
        messages.answer = answer;
        Login login;
        ASSERT_TRUE(login.l.prepare());
        EXPECT_EQ(login.run(QString(), QStringLiteral("MOTEL7"), QStringLiteral("DOOR77"), true), answer);
        ASSERT_EQ(messages.confirms.size(), 1);
        // The expected text has a line break inside the first brackets, although the parsed
        // screenWidth above is the plain number 1280.
        EXPECT_EQ(messages.confirms[0], QStringLiteral("업소에 설치된 인보드의 모니터 해상도는 [1280\r\n]이고, 지금 사용하시는 이 "
                                                       "컴퓨터의 해상도는 [1024]입니다.\r\n이 컴퓨터의 해상도를 변경 하셔야 합니다."));
    }
    EXPECT_EQ(remembered("id"), QStringLiteral("MOTEL7"));
}

TEST(SplashLogin, RepliesTheToolNeverWrites) {
    HttpStandIn web;
    Settings settings{web.hostSetting()};
    const DirectoryCipher cipher(VectorKey, CipherKey);
    // A password whose Base64 holds "+", sent with spaces in its place.
    QString password, scrambled;
    // Tries PW0, PW1 and so on until the enciphered text contains a plus sign, since only such a
    // password can show that the sign is restored.
    for (int i = 0; scrambled.isEmpty() || !scrambled.contains(u'+'); ++i) {
        password = QStringLiteral("PW%1").arg(i);
        scrambled = cipher.encipher(password);
    }
    const QString address = cipher.encipher(QStringLiteral("203.0.113.8"));
    // A reply is a comma-separated list of name=value pairs, with address and password enciphered.
    // In the third case the password is right but the address deciphers to "a b;c", so the login
    // must still fail.
    const struct { const char* name; QByteArray body; bool silent; bool ok; const char* message; } cases[] = {
        {"plus as space", ("Dir=C:\\Innboard\\,publicip=" + address + ",pass=" + QString(scrambled).replace(u'+', u' ') +
                           ",screen=1280").toUtf8(), false, true, nullptr},
        {"nouser inside text", "error=nouser", false, false, "아이디가 다릅니다. 정확히 입력해 주십시오."},
        {"address not an address", ("Dir=C:\\,publicip=" + cipher.encipher(QStringLiteral("a b;c")) + ",pass=" + scrambled).toUtf8(),
         false, false, "중앙서버의 응답을 읽을 수 없습니다. 설정된 암호 키를 확인해 주십시오."},
        {"no answer", "", true, false, "중앙서버가 응답하지 않습니다. 잠시 후 다시 시도해 주십시오."},
    };
    for (const auto& c : cases) {
        web.body = c.body;
        web.silent = c.silent;
        MessageRecorder messages;
        Login login;
        ASSERT_TRUE(login.l.prepare());
        EXPECT_EQ(login.run(QString(), QStringLiteral("someone"), password), c.ok) << c.name;
        EXPECT_EQ(messages.infos, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.name;
    }
    // The request as the service expects it.
    EXPECT_TRUE(web.lastRequest.startsWith("POST /application/islogin.asp HTTP/1.1"));
    EXPECT_TRUE(web.lastRequest.contains("User-Agent: Innboard Application"));
    // The ID was typed in lower case and travels in upper case. It is the whole body, so the
    // password is not sent; it is compared with the one in the reply.
    EXPECT_TRUE(web.lastRequest.endsWith("\r\n\r\nid=SOMEONE"));
}

TEST(SplashLogin, ADirectoryThatDoesNotAnswerEndsTheProgram) {
    int closedPort;
    {
        // Binding to port 0 yields a free port number, and leaving the block closes it again, so a
        // connection there is refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    Settings settings{QStringLiteral("127.0.0.1:") + QString::number(closedPort)};
    MessageRecorder messages;
    Login login;
    // A configured directory that cannot be reached fails already in prepare(), before any login.
    // With an empty host, as in the first test, prepare() succeeds.
    EXPECT_FALSE(login.l.prepare());
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("중앙서버에 접속할 수 없어서 프로그램을 실행할 수 없습니다.")});
    EXPECT_TRUE(login.l.loginButton->isHidden());
}
