/*
 * Shows a frameless start window whose result decides whether the program goes on: accepted
 * continues, rejected ends it. The constructor builds all controls hidden and then shows the set
 * for one mode. In local mode a timer drives the bar until it accepts by itself, unless a button
 * decides earlier. In client mode no timer runs, and the login controls take the place of the bar.
 */
#include "app/SplashDialog.h"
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

SplashDialog::SplashDialog(bool localMode, const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), programFolder_(programFolder) {
    setFixedSize(550, 376);
    // Subtracting the dialog's own centre turns the screen centre into a top-left corner: on a
    // 1920x1080 screen at the origin, (959, 539) - (274, 187) = (685, 352).
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());

    progressBar = new QProgressBar(this);
    progressBar->setToolTip(QStringLiteral("실행진행표시"));
    progressBar->setGeometry(24, 300, 502, 18);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    okButton = new QPushButton(QStringLiteral("바로실행"), this);
    okButton->setGeometry(346, 330, 86, 30);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("실행취소"), this);
    cancelButton->setGeometry(440, 330, 86, 30);
    progressTimer = new QTimer(this);
    progressTimer->setInterval(1000);
    updateButton = new QPushButton(QStringLiteral("★업데이트 확인★"), this);
    updateButton->setGeometry(24, 330, 150, 30);
    // Hidden explicitly, because child widgets otherwise appear together with the dialog, in
    // either mode.
    progressBar->hide();
    okButton->hide();
    cancelButton->hide();
    updateButton->hide();

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(progressTimer, &QTimer::timeout, this, &SplashDialog::advanceProgress);
    connect(updateButton, &QPushButton::clicked, this, &SplashDialog::runUpdate);

    if (localMode) {
        cancelButton->show();
        okButton->show();
        progressBar->show();
        progressTimer->start();
    } else {
        // remoteLogin stays null in local mode, so callers must check the mode before they use it.
        remoteLogin = new SplashLogin(this);
        updateButton->show(); // a client checks for a newer program before it logs in
    }
}

// The value is tested before it is raised: ten ticks take the bar from 0 to 100, and the eleventh
// accepts, so the full bar is visible for a second.
void SplashDialog::advanceProgress() {
    if (progressBar->value() >= 100) {
        progressTimer->stop();
        accept();
    } else {
        // The step has to land exactly on 100. QProgressBar ignores values outside its range, so a
        // step of 30 would stay at 90 and never accept.
        progressBar->setValue(progressBar->value() + 10);
    }
}

// A replaced file takes effect at the next start: the program ends here.
void SplashDialog::runUpdate() {
    if (UpdateCheck::fromSplash(this, programFolder_)) reject();
}

void SplashDialog::paintEvent(QPaintEvent*) {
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
    p.setFont(f);
    p.drawText(QRect(0, 170, width(), 40), Qt::AlignCenter, QStringLiteral("객실 관리 프로그램"));
}

// A press anywhere drags the borderless window, as a caption would.
void SplashDialog::mousePressEvent(QMouseEvent* e) {
    // Remembers where inside the window the press fell: a press at (700, 400) on a window at (685,
    // 352) stores (15, 48), and moving to (710, 405) then puts the window at (695, 357).
    if (e->button() == Qt::LeftButton) dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void SplashDialog::mouseMoveEvent(QMouseEvent* e) {
    // Move events carry the held buttons in buttons(); button() is Qt::NoButton for them.
    if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - dragOffset_);
}
