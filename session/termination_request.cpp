// SPDX-License-Identifier: GPL-3.0-or-later
#include "termination_request.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace tumsvaldis {

namespace {

// Where the handler writes; the handler can reach nothing else.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
volatile std::sig_atomic_t requestsWriteEnd = -1;

extern "C" void NoteRequest(int signal)
{
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request, which is all the loop needs to know.
    [[maybe_unused]] const ssize_t written = write(requestsWriteEnd, &number, 1);
    errno = savedErrno;
}

bool WasIgnored(const struct sigaction& previous)
{
    return (previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN;
}

} // namespace

TerminationRequests::TerminationRequests()
{
    if (pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("no pipe for termination requests");
    }
    requestsWriteEnd = pipe_[1];
    struct sigaction noting { };
    noting.sa_handler = NoteRequest;
    sigemptyset(&noting.sa_mask);
    // The game's own system calls go on as if nothing happened; its waits look at the pipe.
    noting.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < kTerminationSignals.size(); ++index) {
        const int signal = kTerminationSignals.at(index);
        sigaction(signal, nullptr, &previous_.at(index));
        if (!WasIgnored(previous_.at(index))) {
            sigaction(signal, &noting, nullptr);
        }
    }
}

TerminationRequests::~TerminationRequests()
{
    for (std::size_t index = 0; index < kTerminationSignals.size(); ++index) {
        sigaction(kTerminationSignals.at(index), &previous_.at(index), nullptr);
    }
    requestsWriteEnd = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

int TerminationRequests::Caught()
{
    unsigned char number = 0;
    while (caught_ == 0 && read(pipe_[0], &number, 1) == 1) {
        caught_ = number;
    }
    return caught_;
}

void EndAsKilledBy(int signal)
{
    struct sigaction byDefault { };
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    sigset_t only {};
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // A signal whose default is not to end the program ends it here all the same.
    std::_Exit(128 + signal);
}

} // namespace tumsvaldis
