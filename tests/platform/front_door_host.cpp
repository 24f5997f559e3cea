// SPDX-License-Identifier: GPL-3.0-or-later
// A game's front door in a program short of descriptors, for a test to crowd. Opens the door to the
// folder with the given times, leaves itself the given number of descriptors beyond those it holds
// once the door is open, says "open", and answers each line it reads with one line:
//   shorts     how many times so far the door found no descriptor for an arrival
//   files N    how many of N files it can hold open at once now
//   spare N    leaves itself N descriptors beyond those it held once the door was open ("ok")
//
// Usage: front_door_host <folder> <spare descriptors> <visit ms> <shut ms>
#include "platform/front_door.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kUsage = 2;

// Counted by accept4 below, which has nothing else to keep it in.
int shortArrivals = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

int HighestDescriptor()
{
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    }
    return highest;
}

// Takes every free descriptor below the highest one held, so that those left are all above it;
// returns that highest one.
int FillGaps()
{
    const int highest = HighestDescriptor();
    for (;;) {
        const int filler = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (filler > highest) {
            ::close(filler);
        }
        if (filler < 0 || filler > highest) {
            return highest;
        }
    }
}

void LeaveSpare(int base, int spare)
{
    rlimit limit {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min(static_cast<rlim_t>(base + 1 + spare), limit.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

int OpenAtOnce(int count)
{
    std::vector<int> files;
    for (int i = 0; i < count; ++i) {
        const int file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (file >= 0) {
            files.push_back(file);
        }
    }
    for (const int file : files) {
        ::close(file);
    }
    return static_cast<int>(files.size());
}

std::string Answer(const std::string& request, int base)
{
    if (request == "shorts") {
        return std::to_string(shortArrivals);
    }
    const std::string_view files = "files ";
    const std::string_view spare = "spare ";
    if (request.starts_with(files)) {
        return std::to_string(OpenAtOnce(std::stoi(request.substr(files.size()))));
    }
    if (request.starts_with(spare)) {
        LeaveSpare(base, std::stoi(request.substr(spare.size())));
        return "ok";
    }
    return "?";
}

} // namespace

// The door's calls of accept4 come here before the C library's, and their shortages are counted.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's are reserved names.
extern "C" int accept4(int listener, sockaddr* address, socklen_t* length, int flags)
{
    const auto descriptor = static_cast<int>(::syscall(SYS_accept4, listener, address, length, flags));
    if (descriptor < 0 && (errno == EMFILE || errno == ENFILE)) {
        ++shortArrivals;
    }
    return descriptor;
}

int main(int argc, char* argv[])
{
    QCoreApplication program(argc, argv);
    if (argc != 5) {
        return kUsage;
    }
    const tumsvaldis::platform::DoorTimes times {
        std::chrono::milliseconds(std::stoi(argv[3])), std::chrono::milliseconds(std::stoi(argv[4]))};
    const tumsvaldis::platform::FrontDoor door(
        QString::fromLocal8Bit(argv[1]), [] {}, ::getuid(), times);
    QSocketNotifier requests(STDIN_FILENO, QSocketNotifier::Read);
    const int base = FillGaps();
    QObject::connect(&requests, &QSocketNotifier::activated, &program, [base] {
        std::string request;
        if (!std::getline(std::cin, request)) {
            QCoreApplication::quit();
            return;
        }
        std::cout << Answer(request, base) << std::endl;
    });
    LeaveSpare(base, std::stoi(argv[2]));
    std::cout << (door.IsOpen() ? "open" : "closed") << std::endl;
    return QCoreApplication::exec();
}
