// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/bounded_file.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumsvaldis::viewer {

namespace {

// Closes the file when the read ends, however it ends.
class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    { }
    // A copy would hold the same descriptor and close it a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// Asks about the open descriptor, not the path, so the answer holds for the very file that is read
// even if the path is replaced meanwhile.
bool IsRegularFile(int descriptor)
{
    struct stat status { };
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

std::optional<FileStart> ReadFileStart(const std::string& path, std::size_t largest)
{
    const OpenFile file(path);
    if (file.Get() < 0 || !IsRegularFile(file.Get())) {
        return std::nullopt;
    }
    FileStart start;
    std::array<char, 65536> buffer {};
    // Goes on until there is more than largest: a file of exactly that size must still reach the
    // read that returns 0, which tells it from a cut one.
    while (start.bytes.size() <= largest) {
        const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            return start;
        }
        if (count < 0) {
            // A signal interrupted the read before any data came, so it is tried again.
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        start.bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    // The last read may overshoot by up to a buffer.
    start.bytes.resize(largest);
    start.cut = true;
    return start;
}

} // namespace tumsvaldis::viewer
