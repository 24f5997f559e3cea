// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_shell.h"

#include "ui/history/history_window.h"
#include "ui/look/look.h"
#include "ui/messages/message_box.h"
#include "ui/windows/about_box.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"
#include "ui/windows/window_roles.h"

#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

namespace tumsvaldis::ui {

namespace {

// Hides a window now and deletes it once the event loop is back, since it may be unloaded from
// inside one of its own handlers.
template <typename Window> void Unload(Window*& window)
{
    window->hide();
    window->deleteLater();
    // The parameter is a reference to the shell's own pointer, so the window counts as unloaded at
    // once, and a new one can be made while the old still awaits deletion.
    window = nullptr;
}

void ShowAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
}

} // namespace

MainViewHiding MainViewHidingOfThisPlatform()
{
    // The platform name is set when the QGuiApplication is built, so this has to run after that.
    // The prefix test also takes in variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))
        ? MainViewHiding::CoverContents
        : MainViewHiding::Unmap;
}

// session_ is the last member declared: the timers and window pointers it reaches through the
// shell exist before it is built, and outlive it.
WindowShell::WindowShell(RandomSource& random, FileStore& files, std::function<void()> endProgram,
    std::function<HelpOpening()> openHelp, MainViewHiding hiding, GuardClock keyClock)
    : files_(files)
    , endProgram_(std::move(endProgram))
    , openHelp_(std::move(openHelp))
    , hiding_(hiding)
    , keyClock_(std::move(keyClock))
    , session_(random, files, *this)
{
    InstallWindowRoles();
    for (const SessionTimer timer : kSessionTimers) {
        // The timer's enum value is its index here and in Schedule, so each value must be below
        // the size of kSessionTimers, or at() throws.
        QTimer& qtTimer = timers_.at(static_cast<std::size_t>(timer));
        // The timers are members, destroyed before the shell's QObject base; they leave its child
        // list then, so the parent does not delete them a second time.
        qtTimer.setParent(this);
        qtTimer.setSingleShot(true);
        connect(&qtTimer, &QTimer::timeout, this, [this, timer] { session_.TimerDue(timer); });
    }
}

WindowShell::~WindowShell()
{
    // The main window goes last, since the arrest and profile dialogs are handed it as owner. All
    // go while session_ still exists, as members are destroyed after this body.
    delete frmHistory_;
    delete frmPar_;
    delete frmMents_;
    delete frmUser_;
    delete frmMain_;
}

void WindowShell::Start() { session_.Start(); }

void WindowShell::EndOnRequest()
{
    // Answering comes first: an open message holds up the handler that showed it, and the closing
    // step puts itself off for as long as a message waits.
    AnswerMessagesUnattended();
    CloseEverythingOnceUnwound();
}

// An answered message box returns to the handler that opened it, which goes on with the game; the
// windows close only once the event loop is back from all such handlers.
void WindowShell::CloseEverythingOnceUnwound()
{
    // The shell is the context object, so a call still queued when the shell is destroyed is
    // dropped.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // While a message waits, the step queues itself again and returns, which lets the loop
            // go on unwinding; nothing closes until a round finds no message.
            if (MessageWaiting()) {
                CloseEverythingOnceUnwound();
                return;
            }
            session_.EndOfInput();
            // The shell opens the About box itself, so it closes it here too. The check is needed
            // because Unload dereferences the pointer.
            if (frmPar_ != nullptr) {
                UnloadAboutBox();
            }
        },
        Qt::QueuedConnection);
}

void WindowShell::OpenAbout()
{
    if (frmPar_ == nullptr) {
        frmPar_ = new AboutBox;
        connect(frmPar_, &AboutBox::unloadRequested, this, &WindowShell::UnloadAboutBox);
    }
    frmPar_->raise();
    ShowAndActivate(*frmPar_);
    // Told at each call, even when the box was already up, whereas AboutBoxClosed follows only an
    // unload: the two need not come in pairs.
    session_.AboutBoxOpened();
}

void WindowShell::OpenHistory()
{
    if (frmHistory_ == nullptr) {
        frmHistory_ = new HistoryWindow(files_);
        // Centred only when made, so a later opening does not move a window the player has placed
        // elsewhere.
        CentreOn(*frmHistory_, frmMain_);
    }
    frmHistory_->Refresh(Leader());
    frmHistory_->raise();
    ShowAndActivate(*frmHistory_);
}

LeaderRecord WindowShell::Leader() const
{
    if (const Career* game = Game()) {
        return {game->State().Boss.Get(), game->State().Punkti.Get()};
    }
    // A file that yields no record gives a default LeaderRecord, so the history can still be
    // shown.
    return ReadLeaderFile(files_).record.value_or(LeaderRecord {});
}

// A game reads the record at its start, after the last season was saved, and sets or removes it.
void WindowShell::FollowLeader(const Career& game)
{
    // The passed value is ignored and both fields are read afresh, so a change of Boss and then
    // Punkti refreshes twice. A hidden history is skipped, as OpenHistory refreshes it before
    // showing it.
    const auto refresh = [this](const std::string& /*value*/) {
        if (frmHistory_ != nullptr && frmHistory_->isVisible()) {
            frmHistory_->Refresh(Leader());
        }
    };
    game.State().Boss.Watch(refresh);
    game.State().Punkti.Watch(refresh);
}

// Expects no main window to be loaded, since frmMain_ is overwritten without a delete. The window
// is only built and wired here; ShowMainView puts it on screen.
void WindowShell::LoadMainView(const Career& game)
{
    frmMain_ = new MainWindow(game.State(), openHelp_, keyClock_);
    connect(frmMain_, &MainWindow::crimeSelected, this, [this](int index) { session_.SelectCrime(index); });
    connect(frmMain_, &MainWindow::commitRequested, this, [this] { session_.CommitCrime(); });
    connect(frmMain_, &MainWindow::killerRequested, this, [this] { session_.RemoveLeader(); });
    connect(frmMain_, &MainWindow::unloadRequested, this, [this] { session_.CloseMainView(); });
    connect(frmMain_, &MainWindow::newGameRequested, this, [this] { session_.NewGame(); });
    connect(frmMain_, &MainWindow::aboutRequested, this, &WindowShell::OpenAbout);
    connect(frmMain_, &MainWindow::historyRequested, this, &WindowShell::OpenHistory);
    connect(frmMain_, &MainWindow::exitRequested, this, [this] { session_.Exit(); });
    CentreOn(*frmMain_, nullptr);
    FollowLeader(game);
}

void WindowShell::UnloadMainView(std::unique_ptr<Career> finished)
{
    // A selection the window queued before it went must not reach the next game.
    frmMain_->disconnect(this);
    mainCover_ = {};
    // The window watches the game: the game goes with it.
    connect(frmMain_, &QObject::destroyed, [game = finished.release()] { delete game; });
    // Must follow the connection above, because it clears frmMain_. The destroyed signal comes
    // from the QObject base's destructor, when the window's own members are already gone, so the
    // game outlives them.
    Unload(frmMain_);
}

void WindowShell::ShowMainView()
{
    // After CoverContents the window is still mapped and uncovering brings it back; after Unmap it
    // is show() that does.
    mainCover_.Uncover();
    ShowAndActivate(*frmMain_);
}

void WindowShell::HideMainView()
{
    if (hiding_ == MainViewHiding::CoverContents) {
        mainCover_.Cover(*frmMain_);
    } else {
        frmMain_->hide();
    }
}

// Makes a new dialog without looking for an old one, so one question has to be closed before the
// next is opened.
void WindowShell::OpenArrestQuestion(const Career& game)
{
    frmMents_ = new ArrestDialog(game, frmMain_, keyClock_);
    connect(frmMents_, &ArrestDialog::payRequested, this, [this] { session_.PayBribe(); });
    connect(frmMents_, &ArrestDialog::refuseRequested, this, [this] { session_.RefuseBribe(); });
    ShowAndActivate(*frmMents_);
}

void WindowShell::CloseArrestQuestion() { Unload(frmMents_); }

void WindowShell::OpenProfileForm(const std::vector<std::string>& lastProfile)
{
    // A form that is already loaded is only shown again; lastProfile is used just for a new one.
    if (frmUser_ == nullptr) {
        frmUser_ = new ProfileDialog(lastProfile, frmMain_);
        connect(frmUser_, &ProfileDialog::newGameStarts, this,
            [this](const Profile& profile) { session_.StartNextGame(profile); });
        connect(frmUser_, &ProfileDialog::exitRequested, this, [this] { session_.Exit(); });
        connect(frmUser_, &ProfileDialog::unloadRequested, this, [this] { session_.CloseProfileForm(); });
    }
    ShowAndActivate(*frmUser_);
}

void WindowShell::CloseProfileForm() { Unload(frmUser_); }

void WindowShell::Tell(MessageIcon icon, const std::string& text, const std::string& title)
{
    TellPlayer(frmMain_, icon, QString::fromStdString(text), QString::fromStdString(title));
}

bool WindowShell::Ask(const std::string& text, const std::string& title)
{
    return AskPlayer(frmMain_, QString::fromStdString(text), QString::fromStdString(title));
}

CalendarDay WindowShell::Today()
{
    const QDate today = QDate::currentDate();
    const QLocale locale = QLocale::system();
    // Both Qt calls count from 1, with Monday as day 1: month 3 and day 1 give "March" and
    // "Monday" in an English locale. The date is read once, so its parts agree even at midnight.
    return {today.day(), locale.monthName(today.month()).toStdString(),
        locale.dayName(today.dayOfWeek()).toStdString()};
}

std::int64_t WindowShell::Now() { return QDateTime::currentSecsSinceEpoch(); }

void WindowShell::Schedule(SessionTimer timer)
{
    // Starting a pending timer restarts its full delay, so scheduling twice before it fires gives
    // one TimerDue.
    timers_.at(static_cast<std::size_t>(timer)).start(DelayOf(timer));
}

void WindowShell::EndProgram() { endProgram_(); }

void WindowShell::UnloadAboutBox()
{
    // Unloaded before the session is told, so frmPar_ is already null while AboutBoxClosed runs.
    Unload(frmPar_);
    session_.AboutBoxClosed();
}

} // namespace tumsvaldis::ui
