// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_store.h"
#include "tests/support/call_log.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace tumsvaldis::testing {

// Files held in memory, named in lower case as a case-blind folder would match them. Each write
// gives its file a new version. Names in `unreadable` are there but cannot be read; with
// writesFail set every write and append fails with that result, and a write or append of a name in
// `fileWritesFail` with its own. Each write and append is noted in the log, as a write, when given one.
class MemoryStore final : public FileStore {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, int> opens;
    std::set<std::string> unreadable;
    std::optional<SaveResult> writesFail;
    std::map<std::string, SaveResult> fileWritesFail;
    Log* log = nullptr;

    OpenedFile OpenForReading(const std::string& name) override
    {
        ++opens[Key(name)];
        if (unreadable.contains(Key(name))) {
            return {{FileCondition::Unreadable, {}}, nullptr};
        }
        auto found = files.find(Key(name));
        if (found == files.end()) {
            return {};
        }
        return {Seen(Key(name)), std::make_unique<std::istringstream>(found->second)};
    }

    SaveResult Replace(const std::string& name, const std::string& bytes,
        const std::optional<FileSeen>& unlessChangedSince) override
    {
        if (const std::optional<SaveResult> failure = InjectedFailure(name)) {
            return *failure;
        }
        if (unlessChangedSince
            && (unlessChangedSince->condition == FileCondition::Unreadable
                || *unlessChangedSince != Seen(Key(name)))) {
            return SaveResult::Kept;
        }
        files[Key(name)] = bytes;
        ++versions_[Key(name)];
        if (log != nullptr) {
            log->push_back("write " + name);
        }
        return SaveResult::Saved;
    }

    SaveResult Append(const std::string& name, const std::string& bytes, const FileSeen& seen) override
    {
        if (const std::optional<SaveResult> failure = InjectedFailure(name)) {
            return *failure;
        }
        if (seen.condition != FileCondition::Readable || seen != Seen(Key(name))) {
            return SaveResult::Kept;
        }
        std::string& file = files[Key(name)];
        file += file.empty() || file.back() == '\n' || file.back() == '\r' ? bytes : "\r\n" + bytes;
        ++versions_[Key(name)];
        if (log != nullptr) {
            log->push_back("write " + name);
        }
        return SaveResult::Saved;
    }

    // Another program's write of the file, which this store's readers have not seen.
    void ChangeBehindTheGame(const std::string& name, const std::string& bytes)
    {
        files[Key(name)] = bytes;
        ++versions_[Key(name)];
    }

private:
    std::optional<SaveResult> InjectedFailure(const std::string& name) const
    {
        if (const auto failing = fileWritesFail.find(Key(name)); failing != fileWritesFail.end()) {
            return failing->second;
        }
        return writesFail;
    }

    static std::string Key(std::string name)
    {
        for (char& letter : name) {
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        return name;
    }

    FileSeen Seen(const std::string& key) const
    {
        if (unreadable.contains(key)) {
            return {FileCondition::Unreadable, {}};
        }
        if (!files.contains(key)) {
            return {};
        }
        const auto version = versions_.find(key);
        FileVersion stamp;
        stamp.inode = version == versions_.end() ? 0 : static_cast<std::uint64_t>(version->second);
        stamp.size = static_cast<std::int64_t>(files.at(key).size());
        return {FileCondition::Readable, stamp};
    }

    std::map<std::string, int> versions_;
};

} // namespace tumsvaldis::testing
