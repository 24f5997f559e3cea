// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_names.h"

#include "common/plain_text.h"
#include "link_chain.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace tumsvaldis {

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(char letter)
{
    return std::isalpha(static_cast<unsigned char>(letter)) != 0 && (letter & 0x80) == 0;
}

// The spellings of the name that differ from it only in the case of ASCII letters, in byte order:
// capitals sort before small letters, and the first letter weighs most.
std::vector<std::string> CaseVariantsInByteOrder(const std::string& name)
{
    std::vector<std::size_t> letters;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (IsAsciiLetter(name[at])) {
            letters.push_back(at);
        }
    }
    const std::size_t count = std::size_t {1} << letters.size();
    std::vector<std::string> variants;
    variants.reserve(count);
    for (std::size_t mask = 0; mask < count; ++mask) {
        std::string variant = name;
        for (std::size_t letter = 0; letter < letters.size(); ++letter) {
            const bool small = ((mask >> (letters.size() - 1 - letter)) & 1U) != 0;
            char& byte = variant[letters[letter]];
            byte = static_cast<char>(small ? std::tolower(static_cast<unsigned char>(byte))
                                           : std::toupper(static_cast<unsigned char>(byte)));
        }
        variants.push_back(std::move(variant));
    }
    return variants;
}

bool SameTime(const struct timespec& left, const struct timespec& right)
{
    return left.tv_sec == right.tv_sec && left.tv_nsec == right.tv_nsec;
}

bool Before(const struct timespec& left, const struct timespec& right)
{
    return left.tv_sec < right.tv_sec || (left.tv_sec == right.tv_sec && left.tv_nsec < right.tv_nsec);
}

// The clock the kernel stamps files with.
struct timespec FileClockNow()
{
    struct timespec now { };
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

} // namespace

FolderNames::FolderNames(SystemCalls& calls, fs::path path, std::vector<std::string> writtenFiles)
    : calls_(calls)
    , path_(path.empty() ? fs::path(".") : std::move(path))
    , writtenFiles_(std::move(writtenFiles))
    // Held, not taken through the calls: it is the folder itself, open as long as the game is.
    , descriptor_(::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{ }

FolderNames::~FolderNames()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

FilePlace FolderNames::Locate(const std::string& name)
{
    const std::optional<std::string> written = WrittenSpelling(name);
    const std::optional<Entry> entry = FindEntry(name, written.has_value());
    if (!entry) {
        return {descriptor_, written.value_or(name), {}, std::nullopt};
    }
    if (!S_ISLNK(entry->status.st_mode)) {
        return {descriptor_, entry->name, {}, entry->status};
    }
    return Follow(entry->name);
}

// Looks the name up again only when the folder has changed since the last time. A folder changed
// within the file clock's current tick could change again under the same time stamp, so what is
// found in it is not kept.
std::optional<FolderNames::Entry> FolderNames::FindEntry(const std::string& name, bool ownOnly)
{
    struct stat folder { };
    if (::fstat(descriptor_, &folder) != 0) {
        return LookUp(name, ownOnly);
    }
    const struct timespec now = FileClockNow();
    std::string key = name;
    std::ranges::transform(key, key.begin(), LowerAscii);
    const auto known = lookups_.find(key);
    if (known != lookups_.end() && SameTime(known->second.modified, folder.st_mtim)
        && SameTime(known->second.changed, folder.st_ctim)) {
        if (!known->second.spelling) {
            return std::nullopt;
        }
        if (auto entry = Stat(*known->second.spelling, ownOnly)) {
            return entry;
        }
    }
    std::optional<Entry> entry = LookUp(name, ownOnly);
    if (Before(folder.st_mtim, now) && Before(folder.st_ctim, now)) {
        lookups_[key] = {folder.st_mtim, folder.st_ctim, entry ? std::optional(entry->name) : std::nullopt};
    } else {
        lookups_.erase(key);
    }
    return entry;
}

std::optional<FolderNames::Entry> FolderNames::LookUp(const std::string& name, bool ownOnly) const
{
    for (const std::string& spelling : CaseVariantsInByteOrder(name)) {
        if (auto entry = Stat(spelling, ownOnly)) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<FolderNames::Entry> FolderNames::Stat(const std::string& spelling, bool ownOnly) const
{
    Entry entry {spelling};
    if (calls_.Fstatat(descriptor_, spelling.c_str(), &entry.status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    if (ownOnly && entry.status.st_uid != ::geteuid()) {
        return std::nullopt;
    }
    return entry;
}

std::optional<std::string> FolderNames::WrittenSpelling(const std::string& name) const
{
    const auto written = std::ranges::find_if(
        writtenFiles_, [&](const std::string& file) { return EqualIgnoringAsciiCase(file, name); });
    return written == writtenFiles_.end() ? std::nullopt : std::optional(*written);
}

FilePlace FolderNames::Follow(const std::string& link) const
{
    std::optional<ChainEnd> end = FollowLinkChain(calls_, descriptor_, link);
    if (!end || !S_ISREG(end->status.st_mode) || end->status.st_uid != ::geteuid()) {
        return {descriptor_, link, {}, std::nullopt};
    }
    const int folder = end->folder.Get();
    return {folder, std::move(end->name), std::move(end->folder), end->status};
}

} // namespace tumsvaldis
