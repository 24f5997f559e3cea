// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/arrest_dialog.h"

#include "game/career_rules.h"
#include "session/spoken_board.h"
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

// The frame's outline is the dialog's only border, so it runs along the window's edges; the
// controls inside keep their places from a frame drawn a little above the window's top.
QFrame& MakeFrame(QWidget& dialog)
{
    auto* frame1 = new QFrame(&dialog);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1->setGeometry(dialog.rect());
    return *frame1;
}

void MakeQuestionLabel(QFrame& frame, const QString& question)
{
    auto* lblText = new QLabel(question, &frame);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setTextFormat(Qt::PlainText);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setFont(GameFont(TextSize::Medium));
    lblText->setGeometry(TwipsRect(240, 240 + kFrameTop, 3975, 1215));
}

// An answer's button, on the frame's row of answers at this left edge.
QPushButton* MakeAnswerButton(QFrame& frame, const QString& caption, const char* name, int left)
{
    QPushButton* button = MakeButton(caption, &frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(GameFont(TextSize::Normal));
    button->setGeometry(TwipsRect(left, 1560 + kFrameTop, 1695, 375));
    return button;
}

} // namespace

ArrestDialog::ArrestDialog(const Career& game, const QWidget* owner, GuardClock clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMents"));
    // The caption is never seen, but window lists and screen readers name the dialog by it.
    setWindowTitle(TrQ("Aizturēts"));
    setFixedSize(Px(4440), Px(2190));
    ShowFocusAtOnce(*this);

    QFrame& frame = MakeFrame(*this);
    const QString question = QString::fromStdString(game.BribeQuestion());
    MakeQuestionLabel(frame, question);
    QPushButton* cmdYes = MakeAnswerButton(frame, TrQ("&Jā sapiķošu"), "cmdYes", 360);
    cmdYes->setEnabled(game.CanPayBribe());
    connect(cmdYes, &QPushButton::clicked, this, &ArrestDialog::payRequested);
    QPushButton* cmdNo = MakeAnswerButton(frame, TrQ("&Fu*k off"), "cmdNo", 2400);
    connect(cmdNo, &QPushButton::clicked, this, &ArrestDialog::refuseRequested);
    // The answer the player can give has the focus.
    (cmdYes->isEnabled() ? cmdYes : cmdNo)->setFocus();

    TellWhatTheAnswersCost(game.State(), question, *cmdYes, *cmdNo);
    new KeyGuard(*this, GuardedKeys::All, std::move(clock));
    CentreOn(*this, owner);
}

// A screen reader speaks the question from its label; the description adds what the answers cost,
// which the hidden board would show. When paying is out, the player hears why, and sees it on the
// grey button.
void ArrestDialog::TellWhatTheAnswersCost(
    const CareerState& state, const QString& question, QPushButton& cmdYes, QPushButton& cmdNo)
{
    const QString refused = QString::fromStdString(PayRefusedReason(state.Level.Get(), state.Navars.Get()));
    const AnswerCosts costs = CostsOf(state);
    setAccessibleDescription(costs.pay + QStringLiteral(". ") + costs.refuse + QLatin1Char('.'));
    cmdYes.setAccessibleDescription(refused);
    cmdNo.setAccessibleDescription(refused);
    cmdYes.setToolTip(WithReason(costs.pay, QLatin1Char('\n'), refused));
    cmdNo.setToolTip(costs.refuse);

    // TRANSLATORS: {0} and {2} are the captions of the answer buttons, {1} and {3} what each costs.
    const QString answers = FormatQ(TrQ("Atbildes: {0} — {1}; {2} — {3}."), Spoken(&cmdYes).toStdString(),
        costs.pay.toStdString(), Spoken(&cmdNo).toStdString(), costs.refuse.toStdString());
    readOut_ = WithReason(question + QLatin1Char(' ') + answers, QLatin1Char(' '), refused);
    AddReadOutKey(*this, [this] { return readOut_; });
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
