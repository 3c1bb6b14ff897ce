/*
 * Builds the bare board, a menu strip above a work area, and then runs the start-up from inside
 * the constructor. The widgets must exist by then, because the start-up writes the business name
 * into lbl_CName.
 */
#include "board/FormMain.h"
#include "data/RoomList.h"
#include "startup/FormStartUp.h"
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TForm_Main::TForm_Main(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("innboard"));
    // Without a window manager a full-screen request leaves a small window:
    // take the screen's geometry first.
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnl_Menu = new QWidget(this);
    pnl_Menu->setFixedHeight(34);
    pnl_Menu->setAutoFillBackground(true);
    pnl_Menu->setStyleSheet(QStringLiteral("background:#344972;"));
    lbl_CName = new QLabel(pnl_Menu);
    lbl_CName->setStyleSheet(QStringLiteral("color:white; font-size:18px; font-weight:bold;"));
    lbl_CName->setGeometry(10, 4, 400, 26);
    pnl_Work = new QWidget(this);
    pnl_Work->setAutoFillBackground(true);
    pnl_Work->setStyleSheet(QStringLiteral("background:#A5DAD9;"));
    layout->addWidget(pnl_Menu);
    layout->addWidget(pnl_Work, 1);

    // A constructor cannot return failure, so the result is kept for the creator to ask through
    // startedOk().
    startedOk_ = RunLocalStartup(*this);
}

// Defined here, where TRoomList is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
TForm_Main::~TForm_Main() = default;
