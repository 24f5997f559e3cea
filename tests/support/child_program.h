// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ; // NOLINT(readability-redundant-declaration)

namespace tumsvaldis::testing {

// A program started in a folder with its input and its output through pipes, as a shell starts a
// job in a pipeline: with the termination signals and SIGPIPE at their default handling, whatever
// the test's own. What it writes to stderr goes to the test's stderr. Killed if it still runs when
// this goes.
class ChildProgram {
public:
    // environment: NAME=value settings added to the test's own.
    ChildProgram(const std::vector<std::string>& command, const std::filesystem::path& folder,
        const std::vector<std::string>& environment)
    {
        // A write to a program that has ended must fail the test, not end it.
        std::signal(SIGPIPE, SIG_IGN);
        std::array<int, 2> input {};
        std::array<int, 2> output {};
        if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        posix_spawn_file_actions_t actions {};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawnattr_t attributes {};
        posix_spawnattr_init(&attributes);
        sigset_t byDefault {};
        sigemptyset(&byDefault);
        for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
            sigaddset(&byDefault, signal);
        }
        sigset_t noneBlocked {};
        sigemptyset(&noneBlocked);
        posix_spawnattr_setsigdefault(&attributes, &byDefault);
        posix_spawnattr_setsigmask(&attributes, &noneBlocked);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

        std::vector<std::string> settings = environment;
        for (char** setting = environ; *setting != nullptr; ++setting) {
            settings.emplace_back(*setting);
        }
        const int spawned = posix_spawn(&pid_, command.at(0).c_str(), &actions, &attributes,
            Pointers(command).data(), Pointers(settings).data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
        if (spawned != 0) {
            pid_ = -1;
            ADD_FAILURE() << "cannot start " << command.at(0);
        }
    }

    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    ~ChildProgram()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        CloseOutput();
        if (input_ >= 0) {
            close(input_);
        }
    }

    void Write(const std::string& text)
    {
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t count = write(input_, text.data() + written, text.size() - written);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            ASSERT_GT(count, 0) << "the program no longer reads its input";
            written += static_cast<std::size_t>(count);
        }
    }

    // Reads the output up to a line that is this one; false when the output ends first, or when
    // nothing comes for a minute (the program hangs).
    bool WaitForLine(const std::string& line)
    {
        constexpr int kHangMilliseconds = 60'000;
        for (;;) {
            for (std::size_t end = read_.find('\n'); end != std::string::npos; end = read_.find('\n')) {
                const std::string got = read_.substr(0, end);
                read_.erase(0, end + 1);
                if (got == line) {
                    return true;
                }
            }
            pollfd wait {output_, POLLIN, 0};
            if (poll(&wait, 1, kHangMilliseconds) <= 0) {
                return false;
            }
            std::array<char, 4096> chunk {};
            const ssize_t count = read(output_, chunk.data(), chunk.size());
            if (count <= 0) {
                return false;
            }
            read_.append(chunk.data(), static_cast<std::size_t>(count));
        }
    }

    // Nobody reads the program's output any more.
    void CloseOutput()
    {
        if (output_ >= 0) {
            close(output_);
            output_ = -1;
        }
    }

    void Signal(int signal) const { kill(pid_, signal); }

    // Waits for the program to end and returns its wait status.
    int Wait()
    {
        int status = 0;
        if (pid_ <= 0) {
            ADD_FAILURE() << "no program to wait for";
            return status;
        }
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) { }
        pid_ = -1;
        return status;
    }

private:
    static std::vector<char*> Pointers(const std::vector<std::string>& texts)
    {
        std::vector<char*> pointers;
        for (const std::string& text : texts) {
            pointers.push_back(
                const_cast<char*>(text.c_str())); // NOLINT(cppcoreguidelines-pro-type-const-cast)
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string read_;
};

inline std::string KilledBy(int signal) { return std::string("killed by SIG") + sigabbrev_np(signal); }

// How a program ended, from its wait status: "killed by SIGTERM", "exited with 0".
inline std::string Ended(int status)
{
    return WIFSIGNALED(status) ? KilledBy(WTERMSIG(status))
                               : "exited with " + std::to_string(WEXITSTATUS(status));
}

} // namespace tumsvaldis::testing
