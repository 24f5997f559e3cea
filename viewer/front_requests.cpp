// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/front_requests.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tumsvaldis::viewer {

namespace {

// Listens on a descriptor for the game's requests. Only a pipe or socket gets a notifier, which
// calls Read when there is something to read; Read passes data on as a request and the end of
// input as the game's end.
bool IsPipeOrSocket(int input)
{
    struct stat status { };
    return fstat(input, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

} // namespace

FrontRequests::FrontRequests(
    int input, std::function<void()> comeToFront, std::function<void()> gameEnded, QObject* parent)
    : QObject(parent)
    , input_(input)
    , comeToFront_(std::move(comeToFront))
    , gameEnded_(std::move(gameEnded))
{
    if (IsPipeOrSocket(input_)) {
        notifier_ = new QSocketNotifier(input_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &FrontRequests::Read);
    }
}

bool FrontRequests::Listens() const { return notifier_ != nullptr && notifier_->isEnabled(); }

// Whatever came since the last read asks once: two quick requests bring the viewer to the front
// as one does.
void FrontRequests::Read()
{
    // Bytes beyond 256 stay in the pipe and wake the notifier again.
    std::array<char, 256> buffer {};
    const ssize_t count = read(input_, buffer.data(), buffer.size());
    if (count > 0) {
        comeToFront_();
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        // An ended pipe stays readable, so an enabled notifier would report the end over and over.
        // EINTR and EAGAIN are passing, and leave it listening.
        notifier_->setEnabled(false);
        gameEnded_();
    }
}

} // namespace tumsvaldis::viewer
