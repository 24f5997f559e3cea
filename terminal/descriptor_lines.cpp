// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptor_lines.h"

#include "texts/catalogue.h"
#include "texts/format.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <span>
#include <string_view>
#include <unistd.h>

namespace tumsvaldis::terminal {

namespace {

// Waits for any of the descriptors to become readable, or to end; -1 waits for as long as it takes.
void WaitForAny(std::span<pollfd> waits, int timeout)
{
    while (poll(waits.data(), waits.size(), timeout) < 0 && errno == EINTR) { }
}

// A hang-up or an error counts too, so that the caller goes on to read and meets the end there.
// poll skips a descriptor of -1 and leaves its revents 0.
bool Readable(const pollfd& wait) { return (wait.revents & (POLLIN | POLLHUP | POLLERR)) != 0; }

} // namespace

std::string LineCutNotice()
{
    return Format(Tr("Rinda par garu: ņemti tikai pirmie {0} baiti."), static_cast<int>(kLineBound));
}

DescriptorLines::DescriptorLines(int input, int stop)
    : input_(input)
    , stop_(stop)
{ }

std::optional<DescriptorLines::Line> DescriptorLines::Next()
{
    if (IsReadable(stop_)) {
        return std::nullopt;
    }
    Line line;
    bool begun = false;
    while (start_ < end_ || Fill()) {
        begun = true;
        const std::string_view waiting = std::string_view(buffer_.data(), end_).substr(start_);
        const std::size_t lineEnd = waiting.find('\n');
        // Without a line feed lineEnd is npos, so the minimum takes all the waiting bytes.
        const std::size_t length = std::min(lineEnd, waiting.size());
        // Cannot wrap below zero, as no append exceeds the room. With 4000 bytes kept and a run of
        // 200, room is 96: 96 are added, 104 dropped and the line marked cut.
        const std::size_t room = kLineBound - line.text.size();
        line.text.append(waiting.substr(0, std::min(length, room)));
        line.cut = line.cut || length > room;
        if (lineEnd != std::string_view::npos) {
            start_ += lineEnd + 1;
            return line;
        }
        start_ = end_;
    }
    // Fill also fails on stop, and a part of a line is then discarded; only a true end of input
    // gives it out as the last line.
    if (!begun || IsReadable(stop_)) {
        return std::nullopt;
    }
    return line;
}

bool IsReadable(int descriptor)
{
    std::array<pollfd, 1> wait {pollfd {descriptor, POLLIN, 0}};
    WaitForAny(wait, 0);
    return Readable(wait[0]);
}

bool WaitForInput(int input, int stop)
{
    std::array<pollfd, 2> waits {pollfd {stop, POLLIN, 0}, pollfd {input, POLLIN, 0}};
    WaitForAny(waits, -1);
    // Stop wins when both are readable.
    return !Readable(waits[0]);
}

bool DescriptorLines::Fill()
{
    // Next calls this only once the held bytes are used up, so none are lost.
    start_ = 0;
    end_ = 0;
    while (!ended_) {
        if (!WaitForInput(input_, stop_)) {
            return false;
        }
        const ssize_t count = read(input_, buffer_.data(), buffer_.size());
        if (count > 0) {
            end_ = static_cast<std::size_t>(count);
            return true;
        }
        // An end or a real error is remembered and the descriptor is not read again; an
        // interrupted or empty-handed read goes back to waiting.
        ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
    }
    return false;
}

} // namespace tumsvaldis::terminal
