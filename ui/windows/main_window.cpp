// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include "game/career_rules.h"
#include "session/spoken_board.h"
#include "texts/catalogue.h"
#include "ui/access/board_announcer.h"
#include "ui/access/crime_list_keys.h"
#include "ui/access/key_guard.h"
#include "ui/access/opening_description.h"
#include "ui/access/read_out_key.h"
#include "ui/artwork/artwork.h"
#include "ui/look/buttons.h"
#include "ui/look/colours.h"
#include "ui/look/labels.h"
#include "ui/look/look.h"
#include "ui/look/picture_panel.h"
#include "ui/look/texts.h"
#include "ui/messages/message_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace tumsvaldis::ui {

namespace {

std::string AsText(const std::string& text) { return text; }

std::string AsText(int number) { return std::to_string(number); }

// Binds a label to what it shows of the game; a label of fixed text has none.
using Binding = void (*)(const CareerState& state, QLabel* label);

// Keeps the label showing a field's value.
template <auto field> void ShowField(const CareerState& state, QLabel* label)
{
    (state.*field).Watch([label](const auto& value) {
        ShowText(label, QString::fromStdString(AsText(value)));
    });
}

void ShowLeader(const CareerState& state, QLabel* label)
{
    state.Boss.Watch(
        [label](const std::string& boss) { ShowText(label, QString::fromStdString(ShownLeader(boss))); });
}

void ShowDayLine(const CareerState& state, QLabel* label)
{
    state.Diena.Watch([label](int diena) { ShowText(label, QString::fromStdString(DayLine(diena))); });
}

// A label on a picture panel, sized to its text, on the panel's paper, with what it shows. A label
// bound to a value shows its text only until the game sets the value.
struct LabelLook {
    const char* name = nullptr;
    const char* text = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    TextSize size = TextSize::Normal;
    QColor colour = kBlack;
    const char* description = nullptr;
    Binding binding = nullptr;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The widest the label grows, in twips (0: as wide as its text).
    int widest = 0;
};

// The leader box, right of its line at 4320 twips and about the centre of the leader's labels: a
// longer leader or points text would run over the offer's labels and out of the panel.
constexpr int kLeaderRoom = 1860;

const std::array kPlayerCardLabels {
    LabelLook {"Label7", N_("Šodien ir:"), 120, 810, 1200, 240},
    LabelLook {"lblDate", "<Datums>", 120, 1080, 960, 240, TextSize::Normal, kDarkRed, N_("Šodienas datums"),
        ShowField<&CareerState::Datums>},
    LabelLook {"Label8", N_("Vārds:"), 120, 1650, 720, 240},
    LabelLook {"lblVards", "<Vards>", 1200, 1650, 840, 240, TextSize::Normal, kBlack, N_("Spēlētāja vārds"),
        ShowField<&CareerState::Vards>},
    LabelLook {"Label9", N_("Vecums:"), 120, 2220, 840, 240},
    LabelLook {"lblVecums", "<Vecums>", 1200, 2220, 960, 240, TextSize::Normal, kBlack,
        N_("Spēlētāja vecums"), ShowField<&CareerState::Vecums>},
    LabelLook {"Label10", N_("Kļička:"), 120, 2790, 840, 240},
    LabelLook {"lblKlicka", "<Klicka>", 1200, 2790, 960, 240, TextSize::Normal, kBlack,
        N_("Spēlētāja kļička"), ShowField<&CareerState::Klicka>},
    LabelLook {"Label4", N_("Reitings:"), 120, 3375, 1080, 240},
    LabelLook {"lblReitings", "0", 1200, 3375, 120, 240, TextSize::Normal, kNavy, N_("Spēlētāja reitings"),
        ShowField<&CareerState::Reitings>},
    LabelLook {"Label5", N_("Statuss:"), 120, 3945, 960, 240},
    LabelLook {"lblStatuss", "<Statuss>", 1200, 3945, 1080, 240, TextSize::Normal, kDarkGreen,
        N_("Spēlētāja statuss"), ShowField<&CareerState::Statuss>},
    LabelLook {"Label6", N_("Navars:"), 120, 4520, 840, 240},
    LabelLook {"lblNavars", "0", 1200, 4515, 120, 240, TextSize::Normal, kNavy, N_("Spēlētāja navars"),
        ShowField<&CareerState::Navars>},
    LabelLook {"lblDiena", "Diena * no 365", 120, 5320, 2310, 330, TextSize::Large, kBlack,
        N_("Sezonas diena"), ShowDayLine},
};

// Above the crime options, in the window's text colour.
const std::array kOfferPanelHeading {
    LabelLook {"lblCapt", N_("Izvēlies noziegumu!"), 960, 710, 4575, 465, TextSize::Huge, QColor(), nullptr,
        nullptr, false, Qt::AlignHCenter},
};

// The offer's rating, risk and money, captions and values.
const std::array kOfferLabels {
    LabelLook {"Label2", N_("Reitings:"), 360, 5835, 2160, 465, TextSize::Huge},
    LabelLook {"lblReit", "000", 2640, 5840, 720, 465, TextSize::Huge, kNavy, N_("Piedāvājuma reitings"),
        ShowField<&CareerState::Reit>},
    LabelLook {"Label3", N_("Risks(%):"), 360, 6405, 2160, 465, TextSize::Huge},
    LabelLook {"lblRisk", "000", 2640, 6400, 720, 465, TextSize::Huge, kNavy, N_("Risks procentos"),
        ShowField<&CareerState::Risk>},
    LabelLook {"Label1", N_("Navars:"), 360, 6975, 1680, 465, TextSize::Huge},
    LabelLook {"lblNav", "000", 2640, 6970, 720, 465, TextSize::Huge, kNavy, N_("Piedāvājuma navars"),
        ShowField<&CareerState::Nav>},
};

// The leader box, captions and values.
const std::array kLeaderLabels {
    LabelLook {"Label11", N_("Līderis:"), 4650, 6200, 1320, 330, TextSize::Large},
    LabelLook {"lblBoss", "<boss>", 4860, 6480, 900, 285, TextSize::Medium, kDarkGreen, N_("Līdera kļička"),
        ShowLeader, true, Qt::AlignHCenter, kLeaderRoom},
    LabelLook {"Label12", N_("Reitings:"), 4680, 6800, 1080, 240},
    LabelLook {"lblPunkti", "<punkti>", 4710, 7050, 1200, 285, TextSize::Medium, kDarkRed,
        N_("Līdera reitings"), ShowField<&CareerState::Punkti>, true, Qt::AlignHCenter, kLeaderRoom},
};

constexpr std::array kOptionTops {1650, 2200, 2780, 3360, 3930, 4490, 5070};

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Runs an action when one of the watched widgets is clicked with the left mouse button.
class ClickAction final : public QObject {
public:
    ClickAction(QObject* parent, std::function<void()> action)
        : QObject(parent)
        , action_(std::move(action))
    { }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// Builds the panel's labels, each bound to what it shows.
template <typename Looks>
std::vector<QLabel*> AddLabels(PicturePanel* panel, const Looks& looks, const CareerState& state)
{
    std::vector<QLabel*> labels;
    for (const LabelLook& look : looks) {
        QLabel* label = MakeLabel(panel, QString::fromLatin1(look.name), TrQ(look.text),
            panel->Room(look.left, look.top, look.width, look.height),
            LabelStyle {Cp1257GameFont(look.size, look.italic), look.alignment, LabelSizing::ToText,
                look.colour, false, Px(look.widest)},
            look.description != nullptr ? TrQ(look.description) : QString());
        if (look.binding != nullptr) {
            look.binding(state, label);
        }
        labels.push_back(label);
    }
    return labels;
}

} // namespace

MainWindow::MainWindow(const CareerState& state, std::function<HelpOpening()> openHelp, GuardClock keyClock)
    : state_(state)
    , openHelp_(std::move(openHelp))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tumsvaldis"));
    setWindowIcon(WindowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(10635), Px(7935));
    UseButtonFace(*this);
    ShowFocusAtOnce(*this);

    BuildPlayerCard();
    BuildOfferPanel();
    BuildButtons();
    BuildTabOrder();
    state_.Crimes.Watch([this](const std::vector<std::string>& crimes) { ShowCrimes(crimes); });
    state_.Selected.Watch([this](int index) { ShowSelection(index); });
    BuildKeyboardAndSpeech(std::move(keyClock));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit unloadRequested();
}

void MainWindow::BuildPlayerCard()
{
    picSmall_ = new PicturePanel(&PlayerCardPicture, this);
    picSmall_->setObjectName(QStringLiteral("picSmall"));
    picSmall_->move(Px(120), Px(120));
    AddLabels(picSmall_, kPlayerCardLabels, state_);
    for (const int y : {1350, 3060, 5050}) {
        picSmall_->AddLine({0, y}, {3450, y}, 2);
    }
}

void MainWindow::BuildOfferPanel()
{
    picBig_ = new PicturePanel(&OfferPanelPicture, this);
    picBig_->setObjectName(QStringLiteral("picBig"));
    picBig_->move(Px(4080), Px(120));
    AddLabels(picBig_, kOfferPanelHeading, state_);

    optNoz_ = new QButtonGroup(this);
    for (int index = 0; index < static_cast<int>(options_.size()); ++index) {
        auto* option = new QRadioButton(QStringLiteral("<noziegums>"), picBig_);
        option->setObjectName(QStringLiteral("optNoz%1").arg(index));
        option->setFont(Cp1257GameFont(TextSize::Normal));
        option->setCursor(HandCursor());
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Base);
        SetTextColour(option, kBlack);
        picBig_->Place(option, 360, kOptionTops.at(index), 5655, 255);
        optNoz_->addButton(option, index);
        options_.at(index) = option;
    }
    // Queued, so that the change of option has been answered before a selection that ends the
    // season opens its message box: an accessibility client that toggled the option would
    // otherwise wait for its reply until the player closes that box. By then the option checked
    // may have moved on, and the one checked now is the selection.
    connect(
        optNoz_, &QButtonGroup::idToggled, this,
        [this](int /*index*/, bool checked) {
            if (checked) {
                emit crimeSelected(optNoz_->checkedId());
            }
        },
        Qt::QueuedConnection);

    offerLabels_ = AddLabels(picBig_, kOfferLabels, state_);
    leaderLabels_ = AddLabels(picBig_, kLeaderLabels, state_);
    picBig_->AddLine({0, 5610}, {6000, 5610}, 3);
    picBig_->AddLine({4320, 5910}, {6000, 5910}, 2);
    picBig_->AddLine({4320, 5920}, {4320, 7320}, 2);
}

void MainWindow::BuildButtons()
{
    struct ButtonLook {
        QPushButton** button = nullptr;
        const char* name = nullptr;
        const char* caption = nullptr;
        QRect place;
        TextSize size = TextSize::Normal;
    };
    const std::array looks {
        ButtonLook {
            &cmdGo_, "cmdGo", N_("&Izdarīt noziegumu!"), TwipsRect(120, 6240, 3855, 615), TextSize::Larger},
        ButtonLook {&cmdExit_, "cmdExit", N_("I&ziet"), TwipsRect(360, 6960, 1575, 375), TextSize::Normal},
        ButtonLook {&cmdAbout_, "cmdAbout", N_("&Par..."), TwipsRect(840, 7440, 1095, 375), TextSize::Normal},
        ButtonLook {&cmdBest_, "cmdBest", N_("&Killer"), TwipsRect(2160, 6960, 1575, 375), TextSize::Normal},
        ButtonLook {
            &cmdNew_, "cmdNew", N_("&Jauna spēle"), TwipsRect(2160, 7440, 1575, 375), TextSize::Normal},
        ButtonLook {&cmdHelp_, "cmdHelp", "?", TwipsRect(360, 7440, 375, 375), TextSize::Normal},
    };
    for (const ButtonLook& look : looks) {
        QPushButton* button = MakeButton(TrQ(look.caption), this);
        button->setObjectName(QString::fromLatin1(look.name));
        button->setFont(Cp1257GameFont(look.size));
        button->setGeometry(look.place);
        *look.button = button;
    }
    connect(cmdGo_, &QPushButton::clicked, this, &MainWindow::commitRequested);
    connect(cmdBest_, &QPushButton::clicked, this, &MainWindow::killerRequested);
    connect(cmdNew_, &QPushButton::clicked, this, &MainWindow::newGameRequested);
    connect(cmdExit_, &QPushButton::clicked, this, &MainWindow::exitRequested);
    connect(cmdAbout_, &QPushButton::clicked, this, &MainWindow::aboutRequested);
    connect(cmdHelp_, &QPushButton::clicked, this, &MainWindow::OpenHelp);
}

void MainWindow::BuildTabOrder()
{
    std::vector<QWidget*> order(options_.begin(), options_.end());
    order.insert(order.end(), {cmdGo_, cmdExit_, cmdAbout_, cmdBest_, cmdNew_, cmdHelp_});
    for (std::size_t index = 1; index < order.size(); ++index) {
        setTabOrder(order.at(index - 1), order.at(index));
    }
}

void MainWindow::BuildKeyboardAndSpeech(GuardClock keyClock)
{
    new KeyGuard(*this, GuardedKeys::PressingKeys, std::move(keyClock));
    new CrimeListKeys(options_, state_, this);
    new BoardAnnouncer(state_, this);
    cmdHelp_->setAccessibleDescription(TrQ("Palīgs (F1)"));
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setAutoRepeat(false);
    connect(help, &QShortcut::activated, this, &MainWindow::OpenHelp);
    AddReadOutKey(*this, [this] { return QString::fromStdString(BoardReadout(state_)); });
    auto* history = new QShortcut(QKeySequence(Qt::Key_F3), this);
    history->setAutoRepeat(false);
    connect(history, &QShortcut::activated, this, &MainWindow::historyRequested);
    OpenHistoryFromLeaderBox();
    ExplainTheGame();
}

void MainWindow::OpenHistoryFromLeaderBox()
{
    auto* clicks = new ClickAction(this, [this] { emit historyRequested(); });
    for (QLabel* label : leaderLabels_) {
        label->installEventFilter(clicks);
    }
}

// What the board does not show: the goal and the keys, told once as the window first appears, and
// a line each on the crime list, the offer and the commit button.
void MainWindow::ExplainTheGame()
{
    DescribeAtFirst(*this,
        // TRANSLATORS: {0} is the number of days in a season.
        FormatQ(TrQ("Mērķis: {0} dienu sezonā ar noziegumiem krāt reitingu, kāpt rangos līdz Tumsvaldim un "
                    "pārspēt līderi. Taustiņi: F1 — palīgs, F2 — nolasīt visu, F3 — sezonu vēsture, Alt+I — "
                    "izdarīt izvēlēto noziegumu."),
            kSeasonDays));
    const QString sharedOffer = TrQ("Visiem septiņiem noziegumiem ir viens piedāvājums; cita nozieguma "
                                    "izvēle dod jaunu piedāvājumu un maksā vienu dienu.");
    for (QRadioButton* option : options_) {
        option->setToolTip(sharedOffer);
    }
    const QString risk
        = TrQ("Risks ir iespēja tikt pieķertam: augsts risks nozīmē, ka arests ir ļoti ticams.");
    for (QLabel* label : offerLabels_) {
        label->setToolTip(risk);
    }
    cmdGo_->setToolTip(TrQ(
        "Izdara izvēlēto noziegumu par šo piedāvājumu; ja risks ir augsts, labāk izvēlies citu noziegumu."));
}

void MainWindow::ShowCrimes(const std::vector<std::string>& crimes)
{
    for (std::size_t index = 0; index < options_.size(); ++index) {
        options_.at(index)->setText(QString::fromStdString(crimes.at(index + 1)));
    }
}

// The keyboard focus follows the selection within the crime list, also when the selection was
// made without it (by a screen reader), so that Tab and the arrow keys go on from there.
void MainWindow::ShowSelection(int index)
{
    QRadioButton* selected = options_.at(index);
    selected->setChecked(true);
    if (optNoz_->buttons().contains(QApplication::focusWidget())) {
        selected->setFocus();
    }
}

void MainWindow::OpenHelp()
{
    const HelpOpening opening = openHelp_();
    if (opening == HelpOpening::Opened) {
        return;
    }
    QString text = TrQ("Kļūda atverot palīga failu!");
    if (opening == HelpOpening::StrangersFile) {
        text += QLatin1Char('\n')
            + TrQ("Palīga fails tv.chm nav ne tavs, ne superlietotāja, un tā mapē var rakstīt arī citi.");
    }
    TellPlayer(this, MessageIcon::Error, text, TrQ("Kļūda"));
}

} // namespace tumsvaldis::ui
