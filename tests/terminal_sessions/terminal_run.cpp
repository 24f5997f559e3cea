// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_run.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace tumsvaldis::testing {

namespace {

// Long enough for a loaded machine; a program that shows nothing in this time has stopped talking.
constexpr std::chrono::seconds kPatience {20};

// Runs in the forked child and never returns: execv replaces the process, or _exit(127) ends it
// with the status a shell gives for a command it cannot find. _exit, unlike exit, leaves alone the
// exit handlers and unflushed streams that fork copied from the test process.
[[noreturn]] void StartProgram(
    const std::filesystem::path& folder, const std::vector<std::string>& arguments, const std::string& locale)
{
    if (chdir(folder.c_str()) != 0) {
        _exit(127);
    }
    // COLUMNS and LINES could outrank the size given to the pseudo-terminal, and gettext prefers
    // LANGUAGE to LC_ALL.
    unsetenv("COLUMNS");
    unsetenv("LINES");
    unsetenv("LANGUAGE");
    unsetenv("NO_COLOR");
    setenv("TERM", "xterm", 1);
    setenv("LANG", locale.c_str(), 1);
    setenv("LC_ALL", locale.c_str(), 1);
    std::vector<char*> argv;
    std::string program = TUMSVALDIS_TEXT_PROGRAM;
    argv.push_back(program.data());
    // execv wants writable char pointers, so argv points into these copies. They must not be
    // resized or destroyed before the call.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// Reads what the program shows until it holds `awaited`, the program ends or it falls silent;
// true when it holds it.
bool ReadUntil(int terminal, std::string& shown, const std::string& awaited)
{
    // One deadline covers the whole call, so output that trickles in does not extend it.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::array<char, 4096> buffer {};
    while (shown.find(awaited) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd ready {terminal, POLLIN, 0};
        // A timeout and an interrupted poll both go back to the loop's head, where the deadline
        // decides.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t got = read(terminal, buffer.data(), buffer.size());
        // On Linux, reading the terminal fails with EIO once the program's side is closed, so an
        // error means the end here just as 0 does.
        if (got <= 0) {
            return false;
        }
        shown.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return true;
}

// The program's exit status, or -1 when it had to be killed.
int WaitForEnd(pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Waits without WNOHANG, so that the killed child is reaped and leaves no zombie.
            waitpid(child, &status, 0);
            return -1;
        }
        usleep(10000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keeps newlines and visible text: "\x1b[1mDiena\x1b[0m\r\n" becomes "Diena\n".
std::string WithoutControls(const std::string& shown)
{
    static const std::regex controls(R"(\x1b\[[0-9;?]*[A-Za-z]|\x1b[()][A-Za-z0-9]|\x1b[=>]|\r|\x07)");
    return std::regex_replace(shown, controls, "");
}

} // namespace

TerminalRun RunOnTerminal(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
    const std::vector<Exchange>& exchanges, const std::string& locale, unsigned short columns)
{
    winsize size {};
    size.ws_row = 50;
    size.ws_col = columns;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child == 0) {
        StartProgram(folder, arguments, locale);
    }
    TerminalRun run;
    std::string shown;
    for (const Exchange& exchange : exchanges) {
        if (!ReadUntil(terminal, shown, exchange.awaited)) {
            run.neverShown = exchange.awaited;
            break;
        }
        // Consumes the output through the awaited text only. With "Name: Age: " shown and "Name:"
        // awaited, answered is 5 and " Age: " stays for the next exchange, so a text awaited twice
        // must be shown twice.
        const std::size_t answered = shown.find(exchange.awaited) + exchange.awaited.size();
        run.screen += WithoutControls(shown.substr(0, answered));
        shown.erase(0, answered);
        const std::string line = exchange.typed + "\r";
        if (write(terminal, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            run.neverShown = exchange.awaited;
            break;
        }
    }
    // The end of the output: the terminal reports an error once the program has gone.
    ReadUntil(terminal, shown, std::string(1, '\0'));
    run.screen += WithoutControls(shown);
    run.status = WaitForEnd(child);
    // Closed only after the wait, since closing this side hangs up the terminal and could end the
    // program with SIGHUP.
    close(terminal);
    return run;
}

} // namespace tumsvaldis::testing
