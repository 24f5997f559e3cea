// SPDX-License-Identifier: GPL-3.0-or-later
// The folder layer in a real temporary folder: spellings, folders, links and FIFOs in place of a
// data file, with writes and reads in any order. A write that succeeds is what every spelling
// reads next; a failed one changes nothing that reads; no temporary file is ever left; and
// nothing outside the game folder changes except the player's own file that a link leads to.
#include "session/data_files.h"
#include "storage/directory_store.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tumsvaldis::DirectoryStore;

constexpr std::array<const char*, 5> kSpellings {"top.dat", "Top.dat", "TOP.DAT", "tOp.dAt", "Top.Dat"};

// A sandbox made once per process: "game" is the game folder, "outside" what links lead to.
struct Sandbox {
    Sandbox()
    {
        std::string pattern = (fs::temp_directory_path() / "tumsvaldis-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root = pattern;
    }

    // Someone else's file can be made only by the superuser; for anyone else "other.dat" is their
    // own and may be written through a link like "own.dat".
    bool othersFileExists = ::geteuid() == 0;
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    Sandbox(Sandbox&&) = delete;
    Sandbox& operator=(Sandbox&&) = delete;
    ~Sandbox()
    {
        std::error_code error;
        fs::remove_all(root, error);
    }

    void Reset() const
    {
        for (const auto& entry : fs::directory_iterator(root)) {
            fs::remove_all(entry.path());
        }
        fs::create_directory(Game());
        fs::create_directory(Outside());
        fs::create_directory(Outside() / "folder");
        std::ofstream(Outside() / "own.dat", std::ios::binary) << "own\r\n1\r\n";
        std::ofstream(Outside() / "other.dat", std::ios::binary) << "other\r\n2\r\n";
        constexpr uid_t kNobody = 65534;
        if (othersFileExists && ::chown((Outside() / "other.dat").c_str(), kNobody, kNobody) != 0) {
            std::abort();
        }
        if (::mkfifo((Outside() / "pipe").c_str(), 0600) != 0) {
            std::abort();
        }
    }

    fs::path Game() const { return root / "game"; }
    fs::path Outside() const { return root / "outside"; }

    fs::path root;
};

std::optional<std::string> ReadThrough(DirectoryStore& store, const std::string& name)
{
    const tumsvaldis::OpenedFile file = store.OpenForReading(name);
    if (!file.stream) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(*file.stream), {});
}

std::string Bytes(const fs::path& path)
{
    std::ifstream input(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

// Every spelling reads the same, and that is the result.
std::optional<std::string> ReadEverySpelling(DirectoryStore& store)
{
    const auto first = ReadThrough(store, kSpellings.front());
    for (const char* spelling : kSpellings) {
        if (ReadThrough(store, spelling) != first) {
            std::abort();
        }
    }
    return first;
}

void CheckNoTemporaries(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") {
            std::abort();
        }
    }
}

void CheckOutsideIntact(const Sandbox& sandbox)
{
    const fs::path outside = sandbox.Outside();
    const bool othersFileIntact
        = !sandbox.othersFileExists || Bytes(outside / "other.dat") == "other\r\n2\r\n";
    if (!othersFileIntact || !fs::is_directory(outside / "folder") || !fs::is_fifo(outside / "pipe")
        || fs::exists(fs::symlink_status(outside / "missing.dat"))) {
        std::abort();
    }
    CheckNoTemporaries(outside);
    CheckNoTemporaries(outside / "folder");
}

// What a link made by the input leads to: the player's own file, someone else's (when this runs
// as the superuser), a folder, a FIFO, nothing, or another entry of the game folder.
fs::path LinkTarget(const Sandbox& sandbox, FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return sandbox.Outside() / "own.dat";
    case 1:
        return sandbox.Outside() / "folder";
    case 2:
        return sandbox.Outside() / "pipe";
    case 3:
        return sandbox.Outside() / "missing.dat";
    case 4:
        return sandbox.Outside() / "other.dat";
    default:
        return kSpellings.at(input.ConsumeIntegralInRange<std::size_t>(0, kSpellings.size() - 1));
    }
}

// Makes a new entry in place of any earlier one, never writing through an earlier link.
void MakeEntry(const Sandbox& sandbox, FuzzedDataProvider& input, const fs::path& entry)
{
    std::error_code error;
    fs::remove_all(entry, error);
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        std::ofstream(entry, std::ios::binary) << input.ConsumeRandomLengthString(64);
        break;
    case 1:
        fs::create_directory(entry, error);
        break;
    case 2:
        ::mkfifo(entry.c_str(), 0600);
        break;
    default:
        fs::create_symlink(LinkTarget(sandbox, input), entry, error);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Sandbox sandbox;
    sandbox.Reset();

    FuzzedDataProvider input(data, size);
    auto store = std::make_unique<DirectoryStore>(sandbox.Game(), tumsvaldis::WrittenDataFiles());
    constexpr int kMostSteps = 24;
    for (int step = 0; step < kMostSteps && input.remaining_bytes() > 0; ++step) {
        const std::string spelling
            = kSpellings.at(input.ConsumeIntegralInRange<std::size_t>(0, kSpellings.size() - 1));
        const fs::path entry = sandbox.Game() / spelling;
        std::error_code error;
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            MakeEntry(sandbox, input, entry);
            break;
        case 1:
            fs::remove_all(entry, error);
            break;
        case 2: {
            const auto before = ReadEverySpelling(*store);
            const std::string bytes = input.ConsumeRandomLengthString(64);
            const bool written
                = store->Replace(spelling, bytes, std::nullopt) == tumsvaldis::SaveResult::Saved;
            const auto after = ReadEverySpelling(*store);
            if (written ? after != bytes : after != before) {
                std::abort();
            }
            break;
        }
        case 3:
            ReadEverySpelling(*store);
            break;
        default:
            store = std::make_unique<DirectoryStore>(sandbox.Game(), tumsvaldis::WrittenDataFiles());
            break;
        }
        CheckNoTemporaries(sandbox.Game());
        CheckOutsideIntact(sandbox);
    }
    return 0;
}
