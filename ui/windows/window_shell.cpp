#include "ui/windows/window_shell.h"

#include "game/leader_record.h"
#include "ui/look/look.h"
#include "ui/windows/about_box.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/message_box.h"
#include "ui/windows/profile_dialog.h"
#include "ui/windows/window_roles.h"

#include <QDate>
#include <QLocale>

#include <iostream>

namespace tumsvaldis::ui {

namespace {

// Hides a window now and deletes it once the event loop is back, since it may be unloaded from
// inside one of its own handlers.
template <typename Window> void Unload(Window*& window)
{
    window->hide();
    window->deleteLater();
    window = nullptr;
}

void ShowAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
}

} // namespace

WindowShell::WindowShell(
    RandomSource& random, FileStore& files, std::function<void()> endProgram, std::function<bool()> openHelp)
    : random_(random)
    , files_(files)
    , endProgram_(std::move(endProgram))
    , openHelp_(std::move(openHelp))
{
    InstallWindowRoles();
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, [this] { career_->DeferredRoll(); });
}

WindowShell::~WindowShell()
{
    delete frmPar_;
    delete frmMents_;
    delete frmUser_;
    delete frmMain_;
}

void WindowShell::ShowMainWindow()
{
    if (frmMain_ == nullptr) {
        LoadMainWindow();
        CentreOn(*frmMain_, nullptr);
    }
    ShowAndActivate(*frmMain_);
}

void WindowShell::HideMainWindow() { frmMain_->hide(); }

void WindowShell::OpenArrestDialog()
{
    frmMents_ = new ArrestDialog(*career_, frmMain_);
    ShowAndActivate(*frmMents_);
}

void WindowShell::CloseArrestDialog() { Unload(frmMents_); }

void WindowShell::OpenProfileDialog()
{
    if (frmUser_ == nullptr) {
        frmUser_ = new ProfileDialog(files_, frmMain_);
        connect(frmUser_, &ProfileDialog::previousGameEnds, this, &WindowShell::UnloadMainWindow);
        connect(frmUser_, &ProfileDialog::newGameStarts, this, &WindowShell::StartGame);
        connect(frmUser_, &ProfileDialog::exitRequested, this, [this] { endProgram_(); });
        connect(frmUser_, &ProfileDialog::unloadRequested, this, &WindowShell::UnloadProfileDialog);
    }
    ShowAndActivate(*frmUser_);
}

// As soon as the event loop is idle.
void WindowShell::ArmDeferredRoll() { timer1_.start(1); }

void WindowShell::Tell(MessageIcon icon, const std::string& text, const std::string& title)
{
    TellPlayer(frmMain_, icon, QString::fromStdString(text), QString::fromStdString(title));
}

bool WindowShell::Ask(const std::string& text, const std::string& title)
{
    return AskPlayer(frmMain_, QString::fromStdString(text), QString::fromStdString(title));
}

void WindowShell::OpenAbout()
{
    if (frmPar_ == nullptr) {
        frmPar_ = new AboutBox;
        connect(frmPar_, &AboutBox::unloadRequested, this, &WindowShell::UnloadAboutBox);
    }
    frmPar_->raise();
    ShowAndActivate(*frmPar_);
}

CalendarDay WindowShell::Today()
{
    const QDate today = QDate::currentDate();
    const QLocale locale = QLocale::system();
    return {today.day(), locale.monthName(today.month()).toStdString(),
        locale.dayName(today.dayOfWeek()).toStdString()};
}

void WindowShell::LoadMainWindow()
{
    career_ = std::make_unique<Career>(*this, random_, files_);
    frmMain_ = new MainWindow(*career_, openHelp_);
    connect(frmMain_, &MainWindow::unloadRequested, this, &WindowShell::UnloadMainWindow);
    connect(frmMain_, &MainWindow::newGameRequested, this, &WindowShell::NewGame);
    connect(frmMain_, &MainWindow::aboutRequested, this, &WindowShell::OpenAbout);
    connect(frmMain_, &MainWindow::exitRequested, this, [this] { endProgram_(); });
    career_->Start();
}

void WindowShell::UnloadMainWindow()
{
    if (frmMain_ == nullptr) {
        return;
    }
    if (!career_->End()) {
        std::cerr << "tumsvaldis: " << kLeaderWriteName << ": the leader record could not be saved\n";
    }
    timer1_.stop();
    // The game goes with its window, which watches it, once the event loop is back: the unload may
    // come from inside one of the window's own handlers.
    connect(frmMain_, &QObject::destroyed, [game = career_.release()] { delete game; });
    Unload(frmMain_);
    EndWhenNothingIsLoaded();
}

void WindowShell::UnloadProfileDialog()
{
    Unload(frmUser_);
    EndWhenNothingIsLoaded();
}

void WindowShell::UnloadAboutBox()
{
    Unload(frmPar_);
    EndWhenNothingIsLoaded();
}

void WindowShell::NewGame()
{
    OpenProfileDialog();
    UnloadMainWindow();
}

void WindowShell::StartGame(const Profile& profile)
{
    ShowMainWindow();
    career_->TakeProfile(profile);
}

void WindowShell::EndWhenNothingIsLoaded()
{
    if (frmMain_ == nullptr && frmMents_ == nullptr && frmUser_ == nullptr && frmPar_ == nullptr) {
        endProgram_();
    }
}

} // namespace tumsvaldis::ui
