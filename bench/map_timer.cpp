// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display of $DISPLAY and reports, on one line, the milliseconds from
// just before its process was created until its first top-level window was mapped, and its peak
// resident memory in KiB, read a moment later so that the first paint is counted. Then kills it.
//
// Usage: map_timer <settle-ms> <program> [arguments...]
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMapTimeout = std::chrono::seconds(30);

// VmHWM of /proc/<pid>/status, or -1.
long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string key = "VmHWM:";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) {
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return -1;
}

enum class Outcome { Mapped, Ended, TimedOut };

// Waits for a top-level window, one that is not a popup (override-redirect), to be mapped on the
// root window.
Outcome WaitForTopLevelMap(Display* display, pid_t pid, Clock::time_point deadline)
{
    pollfd connection {ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.override_redirect == False) {
                return Outcome::Mapped;
            }
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return Outcome::Ended;
        }
        poll(&connection, 1, 10);
    }
    return Outcome::TimedOut;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "map_timer: cannot start %s\n", argv[2]);
        return 1;
    }
    const Outcome outcome = WaitForTopLevelMap(display, pid, start + kMapTimeout);
    const Clock::time_point mappedAt = Clock::now();
    long peak = -1;
    if (outcome != Outcome::Ended) {
        std::this_thread::sleep_for(settle);
        peak = PeakResidentKiB(pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    if (outcome != Outcome::Mapped) {
        std::fprintf(stderr, "map_timer: %s mapped no window\n", argv[2]);
        return 1;
    }
    const std::chrono::duration<double, std::milli> elapsed = mappedAt - start;
    std::printf("%.1f %ld\n", elapsed.count(), peak);
    return 0;
}
