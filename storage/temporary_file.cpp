// SPDX-License-Identifier: GPL-3.0-or-later
#include "temporary_file.h"

#include "common/plain_text.h"
#include "common/whole_number.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace tumsvaldis {

namespace {

// Writes a file's new content under a temporary name in the target's folder and then renames it
// over the target, so that a reader finds either the old content or the new. The constructor
// creates the file, KeepPermissions may set its mode, WriteAndClose fills it and RenameOntoTarget
// puts it in place, in that order. An object destroyed before the rename removes its file. A
// killed process cannot do that, so the temporary name carries the process number, by which
// RemoveLeftovers later tells abandoned files from those still in use.
constexpr std::string_view kPrefix = ".";
constexpr std::string_view kSuffix = ".tmp";

// Target scores.dat, process 4321 and count 7 give .scores.dat.4321.7.tmp.
std::string TemporaryName(const std::string& target, unsigned count)
{
    std::string name(kPrefix);
    name += target;
    name += '.';
    name += std::to_string(::getpid());
    name += '.';
    name += std::to_string(count);
    name += kSuffix;
    return name;
}

// Splits the last dot-separated number off the text.
template <typename Number> std::optional<Number> TakeNumber(std::string_view& text)
{
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    // The text is shortened only when the number was read, so a failure leaves it whole.
    const auto number = WholeNumber<Number>(text.substr(dot + 1));
    if (number) {
        text = text.substr(0, dot);
    }
    return number;
}

bool ProcessHasEnded(pid_t process)
{
    // Signal 0 is not delivered and only asks whether the process exists. EPERM means that it runs
    // under another user, so only ESRCH counts as ended. Zero and negative numbers would address
    // process groups.
    return process > 0 && process != ::getpid() && ::kill(process, 0) != 0 && errno == ESRCH;
}

} // namespace

bool WriteAll(SystemCalls& calls, int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next round offers the
        // other 6.
        const ssize_t result = calls.Write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        // A result of zero sets no errno, so one is given here for the caller to report.
        if (result == 0) {
            errno = EIO;
        }
        if (result <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

bool SyncToDisk(SystemCalls& calls, int descriptor)
{
    int result = 0;
    do {
        result = calls.Fsync(descriptor);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

TemporaryFile::TemporaryFile(SystemCalls& calls, int folder, std::string target)
    : calls_(calls)
    , folder_(folder)
    , target_(std::move(target))
{
    // One counter serves all objects of the process, so each attempt, in whichever object, tries
    // another name.
    static std::atomic<unsigned> counter {0};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts && descriptor_ < 0; ++attempt) {
        name_ = TemporaryName(target_, counter++);
        // O_EXCL refuses a name that is already there, a link included, so nothing existing is
        // opened or overwritten. The umask still narrows the mode 0666.
        descriptor_ = calls_.Openat(
            folder_, name_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor_ < 0 && errno != EEXIST && errno != EINTR) {
            break;
        }
    }
    // Kept apart from the descriptor, because the file still has to be removed after it is closed,
    // until the rename.
    exists_ = descriptor_ >= 0;
    if (!exists_) {
        Fail();
    }
}

TemporaryFile::~TemporaryFile()
{
    if (descriptor_ >= 0) {
        calls_.Close(descriptor_);
    }
    if (exists_) {
        calls_.Unlinkat(folder_, name_.c_str());
    }
}

// Must run before another call can change errno. It returns false so that callers can record the
// error and fail in one statement.
bool TemporaryFile::Fail()
{
    error_ = errno;
    return false;
}

// Has an effect only before WriteAndClose, which gives the descriptor up. Unlike the mode at
// creation, this one is not narrowed by the umask.
void TemporaryFile::KeepPermissions(mode_t mode)
{
    if (descriptor_ >= 0) {
        calls_.Fchmod(descriptor_, mode);
    }
}

bool TemporaryFile::WriteAndClose(const std::string& bytes)
{
    if (descriptor_ < 0) {
        return false;
    }
    // The content is flushed before the rename can happen; otherwise a crash could leave the new
    // name on a file whose bytes never reached the disk.
    if (!WriteAll(calls_, descriptor_, bytes) || !SyncToDisk(calls_, descriptor_)) {
        return Fail();
    }
    // A failed close is not repeated: on Linux the descriptor is gone either way.
    return calls_.Close(std::exchange(descriptor_, -1)) == 0 || Fail();
}

bool TemporaryFile::RenameOntoTarget()
{
    // A file that was never created, is still open or has already been renamed is refused, and
    // error_ stays as it was.
    if (!exists_ || descriptor_ >= 0) {
        return false;
    }
    if (calls_.Renameat(folder_, name_.c_str(), folder_, target_.c_str()) != 0) {
        return Fail();
    }
    // The temporary name is gone now, so the destructor has nothing to remove.
    exists_ = false;
    return true;
}

std::optional<std::string> LeftoverTarget(const std::string& entryName)
{
    std::string_view rest = entryName;
    if (!rest.starts_with(kPrefix) || !rest.ends_with(kSuffix)) {
        return std::nullopt;
    }
    rest.remove_prefix(kPrefix.size());
    rest.remove_suffix(kSuffix.size());
    // The process number and the count as TemporaryName writes them; a number that neither type
    // can hold was not written by us.
    const auto count = TakeNumber<unsigned>(rest);
    // The numbers come off from the end, so dots in the target do no harm: scores.dat.4321.7
    // yields 7, then 4321, and leaves scores.dat.
    const auto process = count ? TakeNumber<pid_t>(rest) : std::nullopt;
    if (!process || rest.empty() || !ProcessHasEnded(*process)) {
        return std::nullopt;
    }
    return std::string(rest);
}

void RemoveLeftovers(SystemCalls& calls, int folder, const std::vector<std::string>& targets)
{
    // Opened anew for reading, because a descriptor opened with O_PATH, as FolderNames holds,
    // cannot be listed.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (entries == nullptr) {
        // Only a successful fdopendir takes the descriptor over, to be closed by closedir; after a
        // failure it is still ours to close.
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const auto made = LeftoverTarget(entry->d_name);
        struct stat status { };
        // A matching name is not enough: the entry must also be a regular file of the player's
        // own, and a link is judged as itself.
        if (made
            && std::ranges::any_of(
                targets, [&](const std::string& target) { return EqualIgnoringAsciiCase(*made, target); })
            && calls.Fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            calls.Unlinkat(folder, entry->d_name);
        }
    }
    ::closedir(entries);
}

} // namespace tumsvaldis
