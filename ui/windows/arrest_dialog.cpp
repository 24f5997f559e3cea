// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/arrest_dialog.h"

#include "game/career_rules.h"
#include "game/spoken_board.h"
#include "ui/access/read_out_key.h"
#include "ui/access/spoken_notice.h"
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

// What each answer costs, in the words its tooltip shows.
struct AnswerCosts {
    QString pay;
    QString refuse;
};

AnswerCosts CostsOf(const CareerState& state)
{
    return {FormatQ(TrQ("Samaksāt: navars −{0}"), BribeFor(state.Level.Get())),
        FormatQ(TrQ("Atteikties: reitings −{0} un {1} dienas"), state.Reit.Get(), kDaysLostByRefusing)};
}

// A button's caption as it is spoken, without the mark of its access key.
QString Spoken(const QPushButton* button) { return button->text().remove(QLatin1Char('&')); }

// The text, and after it why paying is out when it is.
QString WithReason(const QString& text, QChar separator, const QString& refused)
{
    return refused.isEmpty() ? text : text + separator + refused;
}

} // namespace

ArrestDialog::ArrestDialog(const Career& game, const QWidget* owner, GuardClock clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMents"));
    // The caption is never seen, but window lists and screen readers name the dialog by it.
    setWindowTitle(TrQ("Aizturēts"));
    const CareerState& state = game.State();
    const QString question = QString::fromStdString(game.BribeQuestion());
    const QString refused = QString::fromStdString(PayRefusedReason(state.Level.Get(), state.Navars.Get()));
    const AnswerCosts costs = CostsOf(state);
    // A screen reader speaks the question from its label; the description adds what the answers
    // cost, which the hidden board would show.
    setAccessibleDescription(costs.pay + QStringLiteral(". ") + costs.refuse + QLatin1Char('.'));
    setFixedSize(Px(4440), Px(2190));
    ShowFocusAtOnce(*this);

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame's outline is the dialog's only border, so it runs along the window's edges; the
    // controls inside keep their places from a frame drawn a little above the window's top.
    frame1->setGeometry(rect());

    auto* lblText = new QLabel(question, frame1);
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

    // The answer the player can give has the focus; when paying is out, the player hears why, and
    // sees it on the grey button.
    cmdYes->setAccessibleDescription(refused);
    cmdNo->setAccessibleDescription(refused);
    cmdYes->setToolTip(WithReason(costs.pay, QLatin1Char('\n'), refused));
    cmdNo->setToolTip(costs.refuse);
    (cmdYes->isEnabled() ? cmdYes : cmdNo)->setFocus();

    // TRANSLATORS: {0} and {2} are the captions of the answer buttons, {1} and {3} what each costs.
    const QString answers = FormatQ(TrQ("Atbildes: {0} — {1}; {2} — {3}."), Spoken(cmdYes).toStdString(),
        costs.pay.toStdString(), Spoken(cmdNo).toStdString(), costs.refuse.toStdString());
    readOut_ = WithReason(question + QLatin1Char(' ') + answers, QLatin1Char(' '), refused);
    AddReadOutKey(*this, [this] { return readOut_; });
    new KeyGuard(*this, GuardedKeys::All, std::move(clock));

    CentreOn(*this, owner);
}

void ArrestDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

bool ArrestDialog::focusNextPrevChild(bool next)
{
    const QWidget* before = focusWidget();
    if (!QWidget::focusNextPrevChild(next) || focusWidget() == before) {
        SayAloud(readOut_);
    }
    return true;
}

} // namespace tumsvaldis::ui
