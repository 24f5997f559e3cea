#include "directory_store.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tumsvaldis {

namespace fs = std::filesystem;

namespace {

char LowerAscii(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool EqualIgnoringAsciiCase(std::string_view left, std::string_view right)
{
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (LowerAscii(left[i]) != LowerAscii(right[i])) {
            return false;
        }
    }
    return true;
}

bool EntryExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The first name in byte order among the folder's entries that match `name` ignoring case.
std::optional<std::string> FirstCaseBlindMatch(const fs::path& folder, const std::string& name)
{
    std::optional<std::string> first;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string candidate = entry->path().filename().string();
        // std::string compares its bytes as unsigned char, which is byte order.
        if (EqualIgnoringAsciiCase(candidate, name) && (!first || candidate < *first)) {
            first = std::move(candidate);
        }
    }
    return first;
}

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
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

// A hidden name carrying the target's name, the process and a counter, e.g. ".Top.dat.42.0.tmp".
std::string TemporaryName(const fs::path& target, unsigned count)
{
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += '.';
    name += std::to_string(count);
    name += ".tmp";
    return name;
}

// A new file beside the target, removed again unless it is renamed onto the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target)
    {
        static std::atomic<unsigned> counter {0};
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts && descriptor_ < 0; ++attempt) {
            path_ = target.parent_path() / TemporaryName(target, counter++);
            descriptor_ = ::open(path_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (descriptor_ < 0 && errno != EEXIST) {
                break;
            }
        }
        exists_ = descriptor_ >= 0;
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;

    ~TemporaryFile()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        if (exists_) {
            ::unlink(path_.c_str());
        }
    }

    // Writes the bytes through to the disk and closes the file.
    bool WriteAndClose(const std::string& bytes)
    {
        if (descriptor_ < 0 || !WriteAll(descriptor_, bytes) || ::fsync(descriptor_) != 0) {
            return false;
        }
        return ::close(std::exchange(descriptor_, -1)) == 0;
    }

    bool RenameOnto(const fs::path& target)
    {
        if (!exists_ || std::rename(path_.c_str(), target.c_str()) != 0) {
            return false;
        }
        exists_ = false;
        return true;
    }

private:
    fs::path path_;
    int descriptor_ = -1;
    bool exists_ = false;
};

// Makes a rename in the folder last through a power cut. Some file systems refuse to flush a
// folder; the new file is in place by then, so that is not counted as a failed write.
void FlushFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

DirectoryStore::DirectoryStore(fs::path folder)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder))
{ }

fs::path DirectoryStore::Resolve(const std::string& name) const
{
    fs::path exact = folder_ / name;
    if (EntryExists(exact)) {
        return exact;
    }
    if (auto match = FirstCaseBlindMatch(folder_, name)) {
        return folder_ / *match;
    }
    return exact;
}

std::unique_ptr<std::istream> DirectoryStore::OpenForReading(const std::string& name)
{
    try {
        const fs::path path = Resolve(name);
        std::error_code error;
        if (!fs::is_regular_file(fs::status(path, error))) {
            return nullptr;
        }
        auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
        if (!stream->is_open()) {
            return nullptr;
        }
        return stream;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool DirectoryStore::Replace(const std::string& name, const std::string& bytes)
{
    try {
        const fs::path target = Resolve(name);
        TemporaryFile temporary(target);
        if (!temporary.WriteAndClose(bytes) || !temporary.RenameOnto(target)) {
            return false;
        }
        FlushFolder(target.parent_path());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tumsvaldis
