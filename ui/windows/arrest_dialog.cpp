#include "ui/windows/arrest_dialog.h"

#include "game/spoken_board.h"
#include "ui/look/buttons.h"
#include "ui/look/look.h"
#include "ui/look/texts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tumsvaldis::ui {

namespace {

constexpr int kFrameTop = -85;

} // namespace

ArrestDialog::ArrestDialog(const Career& game, const QWidget* owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMents"));
    // The caption is never seen, but window lists and screen readers name the dialog by it.
    setWindowTitle(TrQ("Aizturēts"));
    const QString refused
        = QString::fromStdString(PayRefusedReason(game.State().Level.Get(), game.State().Navars.Get()));
    setAccessibleDescription(QString::fromStdString(game.BribeQuestion()));
    setFixedSize(Px(4440), Px(2190));
    ShowFocusAtOnce(*this);

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame's outline is the dialog's only border, so it runs along the window's edges; the
    // controls inside keep their places from a frame drawn a little above the window's top.
    frame1->setGeometry(rect());

    auto* lblText = new QLabel(QString::fromStdString(game.BribeQuestion()), frame1);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setTextFormat(Qt::PlainText);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setFont(GameFont(TextSize::Medium));
    lblText->setGeometry(TwipsRect(240, 240 + kFrameTop, 3975, 1215));

    QPushButton* cmdYes = MakeButton(TrQ("&Jā sapiķošu"), frame1);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setFont(GameFont(TextSize::Normal));
    cmdYes->setGeometry(TwipsRect(360, 1560 + kFrameTop, 1695, 375));
    cmdYes->setEnabled(game.CanPayBribe());
    connect(cmdYes, &QPushButton::clicked, this, &ArrestDialog::payRequested);

    QPushButton* cmdNo = MakeButton(TrQ("&Fu*k off"), frame1);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setFont(GameFont(TextSize::Normal));
    cmdNo->setGeometry(TwipsRect(2400, 1560 + kFrameTop, 1695, 375));
    connect(cmdNo, &QPushButton::clicked, this, &ArrestDialog::refuseRequested);

    // The answer the player can give has the focus; when paying is out, the player hears why.
    cmdYes->setAccessibleDescription(refused);
    cmdNo->setAccessibleDescription(refused);
    (cmdYes->isEnabled() ? cmdYes : cmdNo)->setFocus();

    CentreOn(*this, owner);
}

void ArrestDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

} // namespace tumsvaldis::ui
