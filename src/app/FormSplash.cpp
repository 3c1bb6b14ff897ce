/*
 * Shows a borderless start window whose outcome is the dialog's accept or reject. The constructor
 * creates the shared controls hidden, then shows those of the mode: a local start gets a progress
 * bar that accepts by itself when full, with buttons to go on at once or cancel, while a client
 * gets the login and the update button. With no system frame, the window paints its own background
 * and handles dragging itself.
 */
#include "app/FormSplash.h"
#include "ui/update/UpdateCheck.h"
#include "ui/remote/SplashLogin.h"
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

TForm_Splash::TForm_Splash(bool localMode, const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), programFolder_(programFolder) {
    setFixedSize(550, 376);
    // Needs the fixed size set above. On a 1920 by 1080 screen at the origin, centre (959, 539)
    // less (274, 187) puts the corner at (685, 352).
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());

    pbar_Run = new QProgressBar(this);
    pbar_Run->setToolTip(QStringLiteral("실행진행표시"));
    pbar_Run->setGeometry(24, 300, 502, 18);
    pbar_Run->setRange(0, 100);
    pbar_Run->setValue(0);
    btn_Ok = new QPushButton(QStringLiteral("바로실행"), this);
    btn_Ok->setGeometry(346, 330, 86, 30);
    btn_Ok->setDefault(true);
    btn_Cancel = new QPushButton(QStringLiteral("실행취소"), this);
    btn_Cancel->setGeometry(440, 330, 86, 30);
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    btn_Update = new QPushButton(QStringLiteral("★업데이트 확인★"), this);
    btn_Update->setGeometry(24, 330, 150, 30);
    pbar_Run->hide();
    btn_Ok->hide();
    btn_Cancel->hide();
    btn_Update->hide();

    connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Timer, &QTimer::timeout, this, &TForm_Splash::TimerTimer);
    connect(btn_Update, &QPushButton::clicked, this, &TForm_Splash::btn_UpdateClick);

    if (localMode) {
        btn_Cancel->show();
        btn_Ok->show();
        pbar_Run->show();
        Timer->start();
    } else {
        remoteLogin = new SplashLogin(this);
        btn_Update->show(); // a client checks for a newer program before it logs in
    }
}

// Each one-second tick adds 10, so the tenth fills the bar and the eleventh accepts, leaving the
// full bar visible for a second.
void TForm_Splash::TimerTimer() {
    if (pbar_Run->value() >= 100) {
        Timer->stop();
        accept();
    } else {
        pbar_Run->setValue(pbar_Run->value() + 10);
    }
}

// A replaced file takes effect at the next start: the program ends here.
void TForm_Splash::btn_UpdateClick() {
    if (UpdateCheck::FromSplash(this, programFolder_)) reject();
}

void TForm_Splash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x34, 0x49, 0x72));
    g.setColorAt(1, QColor(0xA5, 0xDA, 0xD9));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 90, width(), 70), Qt::AlignCenter, QStringLiteral("innboard"));
    f.setPixelSize(18);
    f.setBold(false);
    // The painter keeps its own copy of the font, so the changed size and weight must be set
    // again.
    p.setFont(f);
    p.drawText(QRect(0, 170, width(), 40), Qt::AlignCenter, QStringLiteral("객실 관리 프로그램"));
}

// A press anywhere drags the borderless window, as a caption would.
void TForm_Splash::mousePressEvent(QMouseEvent* e) {
    // Keeps the pointer's distance from the window's corner: a press at (500, 400) on a window at
    // (300, 200) stores (200, 200).
    if (e->button() == Qt::LeftButton) dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TForm_Splash::mouseMoveEvent(QMouseEvent* e) {
    // Move events report held buttons only through buttons(); button() is empty for them.
    if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - dragOffset_);
}
