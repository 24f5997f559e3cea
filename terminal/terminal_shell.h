#pragma once

#include "console.h"
#include "game/career.h"
#include "game/file_store.h"
#include "game/random_source.h"
#include "game/shell.h"
#include "session/profile_form.h"
#include "tone.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {

// The game's windows as a conversation in a terminal. Each window becomes the one that takes the
// next line while it is open: the profile dialog before the arrest dialog before the main window.
// The windows' lives are kept as the window shell keeps them (a game lives as long as its main
// window is loaded), and their two timers run as soon as the line that armed them is handled:
// the deferred roll (1 ms) before the profile dialog's unload of the finished game (100 ms).
class TerminalShell final : public Shell {
public:
    // decimalSeparator: the locale's, with which the age box reads and writes numbers.
    TerminalShell(RandomSource& random, FileStore& files, Console& console, Painter paint,
        std::function<CalendarDay()> today, std::string decimalSeparator);
    TerminalShell(const TerminalShell&) = delete;
    TerminalShell& operator=(const TerminalShell&) = delete;
    ~TerminalShell() override;

    // Opens the main window and plays until the player leaves or the input ends.
    void Run();

    void HideMainWindow() override;
    // Loads the main window first, which starts a game, when it is not loaded.
    void ShowMainWindow() override;
    void OpenArrestDialog() override;
    void CloseArrestDialog() override;
    void OpenProfileDialog() override;
    void ArmDeferredRoll() override;
    void Tell(MessageIcon icon, const std::string& text, const std::string& title) override;
    bool Ask(const std::string& text, const std::string& title) override;
    CalendarDay Today() override;

private:
    void LoadMainWindow();
    // Ends the game: saves the leader record, saying on stderr when it could not, and discards it.
    void UnloadMainWindow();
    void RunTimers();
    void EndPreviousGame();

    void MainWindowTurn();
    void ArrestDialogTurn();
    void ProfileDialogTurn();
    bool FillBox(ProfileBox box);
    void SaveProfile();
    void RunCommand(const std::string& line);
    void NewGame();
    // The end of input closes what is open, as its close box would, and ends the program.
    void EndOfInput();

    void ShowChanges();
    void Print(const std::vector<std::string>& lines);
    // Nothing once the input has ended: a terminal would otherwise wait again after Ctrl-D.
    std::optional<std::string> Read(std::string_view question);

    RandomSource& random_;
    FileStore& files_;
    Console& console_;
    Painter paint_;
    std::function<CalendarDay()> today_;
    std::string decimalSeparator_;

    std::unique_ptr<Career> career_;
    bool mainShown_ = false;
    bool arrestOpen_ = false;
    bool arrestAsked_ = false;
    // Timer1 of the main window: the deferred roll.
    bool rollArmed_ = false;
    std::optional<ProfileForm> frmUser_;
    // Timer1 of the profile dialog: the finished game still waits to be unloaded.
    bool previousGameLoaded_ = false;

    bool gameShown_ = false;
    bool changed_ = false;
    bool inputEnded_ = false;
    bool ended_ = false;
};

} // namespace tumsvaldis::terminal
