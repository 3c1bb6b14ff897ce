/*
 * Adds login fields to a splash dialog and works out which host, data folder and screen width to
 * connect with. The fields start hidden; prepare checks the directory service, if one is set, then
 * shows them with the remembered values. logIn takes a typed address directly or else asks the
 * directory with the ID, and both ways fill target_. The splash is accepted only when one of them
 * succeeds; otherwise it stays open for another try.
 */
#include "ui/remote/SplashLogin.h"
#include "core/base/MessageBoxes.h"
#include "core/remote/DirectoryLogin.h"
#include "core/remote/Reachability.h"
#include "core/remote/RemoteAddress.h"
#include "core/settings/LocalSettings.h"
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {
int screenWidthForTests = 0;
constexpr int ProbeMs = 5000;

bool isLoopback(const QString& host) {
    const QHostAddress a(host);
    return host == QLatin1String("localhost") || (!a.isNull() && a.isLoopback());
}
}

// A width set for tests comes first, then the primary screen. Without a screen the answer is 1024,
// so callers always get a usable number.
int SplashLogin::screenWidth() {
    if (screenWidthForTests > 0) return screenWidthForTests;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}
void SplashLogin::setScreenWidthForTests(int width) { screenWidthForTests = width; }

// The object and its widgets are children of the splash and are destroyed with it. The positions
// are fixed in the coordinates of that dialog.
SplashLogin::SplashLogin(QDialog* splash) : QObject(splash), splash_(splash) {
    addressEdit = new QLineEdit(splash);
    addressEdit->setGeometry(160, 222, 190, 24);
    addressEdit->setPlaceholderText(QStringLiteral("업소 IP"));
    addressCheck = new QCheckBox(QStringLiteral("IP 저장"), splash);
    addressCheck->setGeometry(360, 222, 120, 24);
    idEdit = new QLineEdit(splash);
    idEdit->setGeometry(160, 254, 190, 24);
    idEdit->setPlaceholderText(QStringLiteral("아이디"));
    idCheck = new QCheckBox(QStringLiteral("아이디 저장"), splash);
    idCheck->setGeometry(360, 254, 120, 24);
    passwordEdit = new QLineEdit(splash);
    passwordEdit->setGeometry(160, 286, 190, 24);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordLabel = new QLabel(QStringLiteral("패스워드"), splash);
    passwordLabel->setGeometry(360, 286, 120, 24);
    loginButton = new QPushButton(QStringLiteral("실행"), splash);
    loginButton->setGeometry(346, 330, 86, 30);
    loginButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("취소"), splash);
    closeButton->setGeometry(440, 330, 86, 30);
    // Hidden until prepare has finished its checks, so nobody can type or log in before that.
    for (QWidget* w : std::initializer_list<QWidget*>{addressEdit, addressCheck, idEdit, idCheck, passwordEdit, passwordLabel, loginButton, closeButton})
        w->hide();

    // At most one of the address and the ID is filled.
    connect(addressEdit, &QLineEdit::textEdited, this, [this](const QString& t) { if (!t.isEmpty()) idEdit->clear(); });
    // textEdited reports typing but not clear or setText, so the two fields do not go on clearing
    // each other. Emptying one leaves the other alone.
    connect(idEdit, &QLineEdit::textEdited, this, [this](const QString& t) { if (!t.isEmpty()) addressEdit->clear(); });
    connect(loginButton, &QPushButton::clicked, this, &SplashLogin::logIn);
    connect(closeButton, &QPushButton::clicked, splash, &QDialog::reject);
}

// Has to return true before the fields can be used. On false the user has been told why and the
// fields are still hidden.
bool SplashLogin::prepare() {
    const QUrl directory = DirectoryLogin::serviceUrl(LocalSettings::directoryHost());
    // Without a directory service the typed address still works; with one, it must answer.
    if (directory.isValid()) {
        // A service on this computer needs no internet connection, so loopback hosts skip that
        // test but are still probed below.
        if (!isLoopback(directory.host()) && !Reachability::isInternetConnected()) {
            showInfo(QStringLiteral("이 컴퓨터는 인터넷설정이 되어 있지 않아서 프로그램을 실핼할 수 없습니다. "));
            return false;
        }
        // A port written in the address wins. Without one, https gives 443 and any other scheme
        // 80.
        const int port = directory.port(directory.scheme() == QLatin1String("https") ? 443 : 80);
        if (!Reachability::probe(directory.host(), port, ProbeMs)) {
            showInfo(QStringLiteral("중앙서버에 접속할 수 없어서 프로그램을 실행할 수 없습니다."));
            return false;
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{addressEdit, addressCheck, idEdit, idCheck, passwordEdit, passwordLabel, loginButton, closeButton})
        w->show();
    const QString id = LocalSettings::value(QStringLiteral("id")).toString();
    const QString ip = LocalSettings::value(QStringLiteral("ip")).toString();
    // No separate flag is stored for the boxes: a box is ticked when its value was remembered. The
    // cursor then goes to the password if only an ID is known, otherwise to the address.
    idCheck->setChecked(!id.isEmpty());
    idEdit->setText(id);
    addressCheck->setChecked(!ip.isEmpty());
    addressEdit->setText(ip);
    (ip.isEmpty() && !id.isEmpty() ? passwordEdit : addressEdit)->setFocus();
    return true;
}

// An address comes first whenever it holds more than blanks, even with an ID beside it; remembered
// values can fill both, because setText does not trigger the clearing.
void SplashLogin::logIn() {
    const bool done = !addressEdit->text().trimmed().isEmpty() ? loginWithAddress() : loginWithId();
    if (done) splash_->accept();
}

// Needs no reply from the directory: the data folder comes from the local settings. The host is
// stored as the parsed address writes it, not as typed.
bool SplashLogin::loginWithAddress() {
    const RemoteAddress address = parseRemoteAddress(addressEdit->text());
    if (!address.valid()) {
        showInfo(QStringLiteral("업소 IP가 올바르지 않습니다. 예: 203.0.113.5 또는 203.0.113.5/3050"));
        return false;
    }
    target_.dataFolder = LocalSettings::remoteProgramDir();
    target_.host = address.text();
    rememberFields();
    return true;
}

// The ID is trimmed and upper-cased for the request, so " abc " is sent as "ABC". The address of
// the service and both keys must be present before anything is sent.
bool SplashLogin::loginWithId() {
    const QString id = idEdit->text().trimmed().toUpper();
    if (id.isEmpty()) {
        showInfo(QStringLiteral("업소 IP 또는 아이디를 입력해 주십시오."));
        return false;
    }
    const QUrl url = DirectoryLogin::loginUrl(LocalSettings::directoryHost());
    const QString vectorKey = LocalSettings::directoryVectorKey(), cipherKey = LocalSettings::directoryCipherKey();
    if (!url.isValid() || vectorKey.isEmpty() || cipherKey.isEmpty()) {
        showInfo(QStringLiteral("중앙서버 설정(주소와 암호 키)이 없어 아이디로 접속할 수 없습니다. 업소 IP를 입력해 주십시오."));
        return false;
    }
    // The wait cursor covers just the request, which blocks until it returns. Override cursors are
    // stacked, so the restore has to match this call and comes before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto reply = DirectoryLogin::postLogin(url, id);
    QApplication::restoreOverrideCursor();
    const DirectoryLogin::Outcome o =
        DirectoryLogin::check(reply, passwordEdit->text(), DirectoryCipher(vectorKey, cipherKey));
    // The host in the reply goes through the same parser as a typed one. A successful login with
    // an unusable host is reported as a bad reply, because there would be nothing to connect to.
    const RemoteAddress address = parseRemoteAddress(o.host);
    if (o.kind != DirectoryLogin::Outcome::LoggedIn || !address.valid()) {
        showInfo(DirectoryLogin::messageFor(o.kind == DirectoryLogin::Outcome::LoggedIn ? DirectoryLogin::Outcome::BadReply
                                                                                        : o.kind));
        return false;
    }
    target_.host = address.text();
    target_.dataFolder = o.dir;
    target_.screenWidth = o.screen;
    // Remembered before the screen question, so the fields are kept even if the user declines it.
    rememberFields();
    const int width = screenWidth();
    // Asks only when the widths differ: 1280 there and 1920 here brings the question, equal widths
    // go straight through. Declining returns false, and the splash stays open.
    if (target_.screenWidth != width &&
        !askConfirm(QStringLiteral("업소에 설치된 인보드의 모니터 해상도는 [") + QString::number(target_.screenWidth) +
                        QStringLiteral("\r\n") + QStringLiteral("]이고, 지금 사용하시는 이 컴퓨터의 해상도는 [") +
                        QString::number(width) + QStringLiteral("]입니다.") + QStringLiteral("\r\n") +
                        QStringLiteral("이 컴퓨터의 해상도를 변경 하셔야 합니다."),
                    0, 0))
        return false;
    return true;
}

// An unticked box writes an empty text, which erases an earlier value and makes prepare leave the
// box unticked next time. The ID is kept as typed, without the upper-casing, and the password is
// not stored.
void SplashLogin::rememberFields() {
    LocalSettings::setValue(QStringLiteral("id"), idCheck->isChecked() ? idEdit->text().trimmed() : QString());
    LocalSettings::setValue(QStringLiteral("ip"), addressCheck->isChecked() ? addressEdit->text().trimmed() : QString());
}
