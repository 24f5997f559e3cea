#pragma once

#include "game/career.h"
#include "game/profile_file.h"
#include "game/random_source.h"
#include "game/shell.h"
#include "storage/file_store.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace tumsvaldis::ui {

class AboutBox;
class ArrestDialog;
class MainWindow;
class ProfileDialog;

// Runs the lives of the game's windows: one instance of each, loaded on first show and gone when
// unloaded, and the program's end when no window is loaded any more. A game lives as long as its
// main window: loading the window creates the game, and unloading it ends the game. It carries out
// the window effects that the rules ask for.
class WindowShell final : public QObject, public Shell {
public:
    // endProgram ends the event loop: after the last window, or at once for "I&ziet" and "&X".
    // openHelp opens the help file in a viewer; false when no viewer started.
    WindowShell(RandomSource& random, FileStore& files, std::function<void()> endProgram,
        std::function<bool()> openHelp);
    WindowShell(const WindowShell&) = delete;
    WindowShell& operator=(const WindowShell&) = delete;
    // Closes what is still open without any unload handling.
    ~WindowShell() override;

    MainWindow* frmMain() const { return frmMain_; }
    // The game of the loaded main window, or none.
    Career* Game() const { return career_.get(); }
    ArrestDialog* frmMents() const { return frmMents_; }
    ProfileDialog* frmUser() const { return frmUser_; }
    AboutBox* frmPar() const { return frmPar_; }

    // Shows the main window, loading it first (which starts a game) when it is not loaded.
    void ShowMainWindow() override;
    void HideMainWindow() override;
    void OpenArrestDialog() override;
    void CloseArrestDialog() override;
    void OpenProfileDialog() override;
    void ArmDeferredRoll() override;
    void Tell(MessageIcon icon, const std::string& text, const std::string& title) override;
    bool Ask(const std::string& text, const std::string& title) override;
    CalendarDay Today() override;

    // Shows the one About box, loading it first when it is not loaded. It has no owner and lives
    // on its own, so it keeps the program running after the main window has gone.
    void OpenAbout();

private:
    // Creates a game, builds its window, wires both, and only then starts the game.
    void LoadMainWindow();
    // Ends the game: saves the leader record, saying on stderr when it could not, and discards the
    // window with its game.
    void UnloadMainWindow();
    void UnloadProfileDialog();
    void UnloadAboutBox();
    void NewGame();
    void StartGame(const Profile& profile);
    void EndWhenNothingIsLoaded();

    RandomSource& random_;
    FileStore& files_;
    std::function<void()> endProgram_;
    std::function<bool()> openHelp_;
    std::unique_ptr<Career> career_;
    // Timer1: the one deferred offer roll that the closing arrest dialog arms.
    QTimer timer1_;
    MainWindow* frmMain_ = nullptr;
    ArrestDialog* frmMents_ = nullptr;
    ProfileDialog* frmUser_ = nullptr;
    AboutBox* frmPar_ = nullptr;
};

} // namespace tumsvaldis::ui
