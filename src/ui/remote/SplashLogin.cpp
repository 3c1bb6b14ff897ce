#include "ui/remote/SplashLogin.h"
#include "core/base/MessageBoxes.h"
#include "core/remote/DirectoryLogin.h"
#include "core/remote/Reachability.h"
#include "core/remote/RemoteAddress.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/RunState.h"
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

int SplashLogin::ScreenWidth() {
    if (screenWidthForTests > 0) return screenWidthForTests;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}
void SplashLogin::SetScreenWidthForTests(int width) { screenWidthForTests = width; }

SplashLogin::SplashLogin(QDialog* splash) : QObject(splash), splash_(splash) {
    edt_IP = new QLineEdit(splash);
    edt_IP->setGeometry(160, 222, 190, 24);
    edt_IP->setPlaceholderText(QStringLiteral("업소 IP"));
    chk_IP = new QCheckBox(QStringLiteral("IP 저장"), splash);
    chk_IP->setGeometry(360, 222, 120, 24);
    edt_Id = new QLineEdit(splash);
    edt_Id->setGeometry(160, 254, 190, 24);
    edt_Id->setPlaceholderText(QStringLiteral("아이디"));
    chk_ID = new QCheckBox(QStringLiteral("아이디 저장"), splash);
    chk_ID->setGeometry(360, 254, 120, 24);
    edt_Pass = new QLineEdit(splash);
    edt_Pass->setGeometry(160, 286, 190, 24);
    edt_Pass->setEchoMode(QLineEdit::Password);
    lbl_Pass = new QLabel(QStringLiteral("패스워드"), splash);
    lbl_Pass->setGeometry(360, 286, 120, 24);
    btn_login = new QPushButton(QStringLiteral("실행"), splash);
    btn_login->setGeometry(346, 330, 86, 30);
    btn_login->setDefault(true);
    btn_close = new QPushButton(QStringLiteral("취소"), splash);
    btn_close->setGeometry(440, 330, 86, 30);
    for (QWidget* w : std::initializer_list<QWidget*>{edt_IP, chk_IP, edt_Id, chk_ID, edt_Pass, lbl_Pass, btn_login, btn_close})
        w->hide();

    // At most one of the address and the ID is filled.
    connect(edt_IP, &QLineEdit::textEdited, this, [this](const QString& t) { if (!t.isEmpty()) edt_Id->clear(); });
    connect(edt_Id, &QLineEdit::textEdited, this, [this](const QString& t) { if (!t.isEmpty()) edt_IP->clear(); });
    connect(btn_login, &QPushButton::clicked, this, &SplashLogin::btn_loginClick);
    connect(btn_close, &QPushButton::clicked, splash, &QDialog::reject);
}

bool SplashLogin::Prepare() {
    const QUrl directory = DirectoryLogin::ServiceUrl(LocalSettings::directoryHost());
    // Without a directory service the typed address still works; with one, it must answer.
    if (directory.isValid()) {
        if (!isLoopback(directory.host()) && !Reachability::IsInternetConnected()) {
            ShowInfo(QStringLiteral("이 컴퓨터는 인터넷설정이 되어 있지 않아서 프로그램을 실핼할 수 없습니다. "));
            return false;
        }
        const int port = directory.port(directory.scheme() == QLatin1String("https") ? 443 : 80);
        if (!Reachability::Probe(directory.host(), port, ProbeMs)) {
            ShowInfo(QStringLiteral("중앙서버에 접속할 수 없어서 프로그램을 실행할 수 없습니다."));
            return false;
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{edt_IP, chk_IP, edt_Id, chk_ID, edt_Pass, lbl_Pass, btn_login, btn_close})
        w->show();
    const QString id = LocalSettings::value(QStringLiteral("id")).toString();
    const QString ip = LocalSettings::value(QStringLiteral("ip")).toString();
    chk_ID->setChecked(!id.isEmpty());
    edt_Id->setText(id);
    chk_IP->setChecked(!ip.isEmpty());
    edt_IP->setText(ip);
    (ip.isEmpty() && !id.isEmpty() ? edt_Pass : edt_IP)->setFocus();
    return true;
}

void SplashLogin::btn_loginClick() {
    const bool done = !edt_IP->text().trimmed().isEmpty() ? loginWithAddress() : loginWithId();
    if (done) splash_->accept();
}

bool SplashLogin::loginWithAddress() {
    const RemoteAddress address = ParseRemoteAddress(edt_IP->text());
    if (!address.valid()) {
        ShowInfo(QStringLiteral("업소 IP가 올바르지 않습니다. 예: 203.0.113.5 또는 203.0.113.5/3050"));
        return false;
    }
    RemoteDataDir = LocalSettings::remoteProgramDir();
    RemoteHost = address.text();
    rememberFields();
    return true;
}

bool SplashLogin::loginWithId() {
    const QString id = edt_Id->text().trimmed().toUpper();
    if (id.isEmpty()) {
        ShowInfo(QStringLiteral("업소 IP 또는 아이디를 입력해 주십시오."));
        return false;
    }
    const QUrl url = DirectoryLogin::LoginUrl(LocalSettings::directoryHost());
    const QString vectorKey = LocalSettings::directoryVectorKey(), cipherKey = LocalSettings::directoryCipherKey();
    if (!url.isValid() || vectorKey.isEmpty() || cipherKey.isEmpty()) {
        ShowInfo(QStringLiteral("중앙서버 설정(주소와 암호 키)이 없어 아이디로 접속할 수 없습니다. 업소 IP를 입력해 주십시오."));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto reply = DirectoryLogin::Post(url, id);
    QApplication::restoreOverrideCursor();
    const DirectoryLogin::Outcome o =
        DirectoryLogin::Check(reply, edt_Pass->text(), DirectoryCipher(vectorKey, cipherKey));
    const RemoteAddress address = ParseRemoteAddress(o.host);
    if (o.kind != DirectoryLogin::Outcome::LoggedIn || !address.valid()) {
        ShowInfo(DirectoryLogin::MessageFor(o.kind == DirectoryLogin::Outcome::LoggedIn ? DirectoryLogin::Outcome::BadReply
                                                                                        : o.kind));
        return false;
    }
    RemoteHost = address.text();
    RemoteDataDir = o.dir;
    RemotePassword = edt_Pass->text().trimmed().toUpper(); // equal to the service's; memory only
    RemoteScreenWidth = o.screen;
    rememberFields();
    const int width = ScreenWidth();
    if (RemoteScreenWidth != width &&
        !AskConfirm(QStringLiteral("업소에 설치된 인보드의 모니터 해상도는 [") + QString::number(RemoteScreenWidth) +
                        QStringLiteral("\r\n") + QStringLiteral("]이고, 지금 사용하시는 이 컴퓨터의 해상도는 [") +
                        QString::number(width) + QStringLiteral("]입니다.") + QStringLiteral("\r\n") +
                        QStringLiteral("이 컴퓨터의 해상도를 변경 하셔야 합니다."),
                    0, 0))
        return false;
    return true;
}

void SplashLogin::rememberFields() {
    LocalSettings::setValue(QStringLiteral("id"), chk_ID->isChecked() ? edt_Id->text().trimmed() : QString());
    LocalSettings::setValue(QStringLiteral("ip"), chk_IP->isChecked() ? edt_IP->text().trimmed() : QString());
}
