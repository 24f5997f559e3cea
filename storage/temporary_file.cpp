#include "temporary_file.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tumsvaldis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = ".";
constexpr std::string_view kSuffix = ".tmp";

std::string TemporaryName(const fs::path& target, unsigned count)
{
    std::string name(kPrefix);
    name += target.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += '.';
    name += std::to_string(count);
    name += kSuffix;
    return name;
}

// The number that is the whole text: nothing when the text holds anything else, or a number the
// type cannot hold.
template <typename Number> std::optional<Number> ParseNumber(std::string_view text)
{
    Number number {};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc {} || stop != end) {
        return std::nullopt;
    }
    return number;
}

// Splits the last dot-separated number off the text.
template <typename Number> std::optional<Number> TakeNumber(std::string_view& text)
{
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const auto number = ParseNumber<Number>(text.substr(dot + 1));
    if (number) {
        text = text.substr(0, dot);
    }
    return number;
}

bool ProcessHasEnded(pid_t process)
{
    return process > 0 && process != ::getpid() && ::kill(process, 0) != 0 && errno == ESRCH;
}

bool WriteAll(SystemCalls& calls, int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = calls.Write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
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

} // namespace

TemporaryFile::TemporaryFile(SystemCalls& calls, const fs::path& target)
    : calls_(calls)
{
    static std::atomic<unsigned> counter {0};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts && descriptor_ < 0; ++attempt) {
        path_ = target.parent_path() / TemporaryName(target, counter++);
        descriptor_ = calls_.Open(path_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor_ < 0 && errno != EEXIST && errno != EINTR) {
            break;
        }
    }
    exists_ = descriptor_ >= 0;
}

TemporaryFile::~TemporaryFile()
{
    if (descriptor_ >= 0) {
        calls_.Close(descriptor_);
    }
    if (exists_) {
        calls_.Unlink(path_.c_str());
    }
}

void TemporaryFile::KeepPermissions(mode_t mode)
{
    if (descriptor_ >= 0) {
        calls_.Fchmod(descriptor_, mode);
    }
}

bool TemporaryFile::WriteAndClose(const std::string& bytes)
{
    if (descriptor_ < 0 || !WriteAll(calls_, descriptor_, bytes) || !SyncToDisk(calls_, descriptor_)) {
        return false;
    }
    // A failed close is not repeated: on Linux the descriptor is gone either way.
    return calls_.Close(std::exchange(descriptor_, -1)) == 0;
}

bool TemporaryFile::RenameOnto(const fs::path& target)
{
    if (!exists_ || descriptor_ >= 0 || calls_.Rename(path_.c_str(), target.c_str()) != 0) {
        return false;
    }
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
    const auto process = count ? TakeNumber<pid_t>(rest) : std::nullopt;
    if (!process || rest.empty() || !ProcessHasEnded(*process)) {
        return std::nullopt;
    }
    return std::string(rest);
}

void RemoveLeftovers(SystemCalls& calls, const fs::path& folder, const std::optional<std::string>& target)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto made = LeftoverTarget(entry->path().filename().string());
        std::error_code statusError;
        if (made && (!target || *made == *target)
            && entry->symlink_status(statusError).type() == fs::file_type::regular) {
            calls.Unlink(entry->path().c_str());
        }
    }
}

} // namespace tumsvaldis
