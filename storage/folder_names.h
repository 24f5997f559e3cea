// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/descriptor.h"
#include "storage/system_calls.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tumsvaldis {

// Where a name of the game folder leads, for reading and writing alike: a folder and a name in it.
struct FilePlace {
    // The game folder, or the folder of the file a followed link leads to.
    int folder = -1;
    std::string name;
    // Holds the linked file's folder open.
    Descriptor linkedFolder;
    // What is there; none when there is no file, a link that is not followed included.
    std::optional<struct stat> status;
};

// The rules by which the game's names reach the entries of its folder.
//
// Names: a name reaches the first entry in byte order whose name matches it without regard to
// ASCII letter case, else a new entry spelt as the game writes it. The entries are looked up by
// name, not listed, so the rule holds in a folder that can be entered but not listed, and its cost
// does not grow with the folder.
//
// Owners: under the names of the files the game writes, only the player's own entries count;
// another user's file or link is no file. A file the game only reads may belong to anyone.
//
// Links: a link is followed only to a regular file of the player's own, and only when every link of
// the chain that leads there, the folders' links on the way included, is the player's own (or the
// superuser's) in a folder no one else can change it in (one that the player or the superuser owns
// and no one else may write, or a sticky one). Any other link is no file, and a write replaces the
// link itself.
class FolderNames {
public:
    FolderNames(SystemCalls& calls, std::filesystem::path path, std::vector<std::string> writtenFiles);
    FolderNames(const FolderNames&) = delete;
    FolderNames& operator=(const FolderNames&) = delete;
    FolderNames(FolderNames&&) = delete;
    FolderNames& operator=(FolderNames&&) = delete;
    ~FolderNames();

    FilePlace Locate(const std::string& name);
    const std::vector<std::string>& WrittenFiles() const { return writtenFiles_; }

private:
    struct Entry {
        std::string name;
        struct stat status { };
    };
    // The folder's state when a name's entry was last looked up, and what was found.
    struct Lookup {
        struct timespec modified { };
        struct timespec changed { };
        std::optional<std::string> spelling;
    };

    std::optional<Entry> FindEntry(const std::string& name, bool ownOnly);
    std::optional<Entry> LookUp(const std::string& name, bool ownOnly) const;
    std::optional<Entry> Stat(const std::string& spelling, bool ownOnly) const;
    // The spelling the game writes the name in, when it is the name of a file the game writes.
    std::optional<std::string> WrittenSpelling(const std::string& name) const;
    FilePlace Follow(const std::string& link) const;

    SystemCalls& calls_;
    std::filesystem::path path_;
    std::vector<std::string> writtenFiles_;
    int descriptor_;
    std::map<std::string, Lookup> lookups_;
};

} // namespace tumsvaldis
