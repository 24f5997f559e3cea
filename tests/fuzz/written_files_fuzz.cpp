// SPDX-License-Identifier: GPL-3.0-or-later
// Read-write-read stability of the two files the game writes: whatever the fields hold, each
// file holds its lines and nothing else, and what is read back writes back the same.
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "tests/support/memory_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using namespace tumsvaldis;

// Exactly `lines` lines, each ended by CR LF, without any other CR or LF.
bool HoldsLines(const std::string& bytes, std::size_t lines)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The LF of a proper pair is stepped over below, so one met here stands alone.
        if (bytes[at] == '\n') {
            return false;
        }
        if (bytes[at] == '\r') {
            if (at + 1 >= bytes.size() || bytes[at + 1] != '\n') {
                return false;
            }
            ++count;
            // Steps over the LF of the pair, which the check above would otherwise take for a bare
            // one.
            ++at;
        }
    }
    // The ending is checked too, because the count misses text after the last pair: "a\r\nb"
    // counts one line but leaves "b" unended. Empty bytes pass only for zero lines.
    return count == lines && (bytes.empty() || bytes.ends_with("\r\n"));
}

// The first read is not compared with the record given, since writing may change what a line
// cannot hold, such as a line break inside a field. From that read on nothing may change: the
// second read equals the first, and both write the same bytes.
void CheckLeader(testing::MemoryStore& files, const LeaderRecord& record)
{
    if (WriteLeaderFile(files, record) != SaveResult::Saved || !HoldsLines(files.files["top.dat"], 2)) {
        std::abort();
    }
    const auto first = ReadLeaderFile(files).record;
    if (!first || WriteLeaderFile(files, *first) != SaveResult::Saved) {
        std::abort();
    }
    // Kept as a copy, because the next write replaces the bytes it is compared with.
    const std::string bytes = files.files["top.dat"];
    const auto second = ReadLeaderFile(files).record;
    if (second != first || WriteLeaderFile(files, *second) != SaveResult::Saved
        || files.files["top.dat"] != bytes) {
        std::abort();
    }
}

// Follows the same course as CheckLeader, with three lines in place of two.
void CheckProfile(testing::MemoryStore& files, const Profile& profile)
{
    if (WriteProfile(files, profile) != SaveResult::Saved || !HoldsLines(files.files["user.dat"], 3)) {
        std::abort();
    }
    const auto first = ReadProfileLines(files);
    // The size is tested first, so the indexes that follow stay within the list.
    if (first.size() != 3 || WriteProfile(files, {first[0], first[1], first[2]}) != SaveResult::Saved) {
        std::abort();
    }
    const std::string bytes = files.files["user.dat"];
    const auto second = ReadProfileLines(files);
    // Equality with the first read also proves that there are three lines here to index.
    if (second != first || WriteProfile(files, {second[0], second[1], second[2]}) != SaveResult::Saved
        || files.files["user.dat"] != bytes) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Bounds each field; the input may end a string sooner, even at once, so empty fields are
    // tried as well.
    constexpr std::size_t kLongest = 2000;
    testing::MemoryStore files;
    const std::string boss = input.ConsumeRandomLengthString(kLongest);
    const std::string punkti = input.ConsumeRandomLengthString(kLongest);
    CheckLeader(files, {boss, punkti});
    const std::string vards = input.ConsumeRandomLengthString(kLongest);
    const std::string vecums = input.ConsumeRandomLengthString(kLongest);
    CheckProfile(files, {vards, vecums, input.ConsumeRandomLengthString(kLongest)});
    return 0;
}
