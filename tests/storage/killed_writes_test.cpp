// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "history/history_file.h"
#include "history/iso_time.h"
#include "history/season_line.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "storage/text_file.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tumsvaldis {
namespace {

constexpr int kKills = 200;

// The record and the profile of a writer's n-th write; long enough that a kill often lands
// inside a write.
LeaderRecord Leader(long n)
{
    return {"Līderis " + std::string(600, 'L') + std::to_string(n), std::to_string(n)};
}

Profile PlayerProfile(long n) { return {"Jānis" + std::to_string(n), std::to_string(n % 1000), "Žibens"}; }

std::string LeaderBytes(long n) { return EncodeLines({Leader(n).boss, Leader(n).punkti}); }

std::string ProfileBytes(long n)
{
    const Profile profile = PlayerProfile(n);
    return EncodeLines({profile.vards, profile.vecums, profile.klicka});
}

// Whether the bytes are the whole file of one write, which the number ending its first line names.
bool IsOneWholeWrite(const std::string& bytes, std::string (*bytesOf)(long))
{
    const std::string firstLine = bytes.substr(0, bytes.find("\r\n"));
    const std::size_t digits = firstLine.find_last_not_of("0123456789") + 1;
    if (digits >= firstLine.size()) {
        return false;
    }
    return bytes == bytesOf(std::stol(firstLine.substr(digits)));
}

// The season a writer's n-th append adds to the history.
SeasonRecord Season(long n)
{
    SeasonRecord season;
    season.endedAt = n;
    season.nickname = "Žibens";
    season.rating = static_cast<int>(n);
    season.finalRank = 1;
    season.highestRank = 1;
    season.timeline.assign(150, DayMark {static_cast<int>(n % 1000), 100, 1, 0});
    return season;
}

// Whether a line is the start of the line of the season that a killed append was writing: the
// season its end names, or, too short to name it, the start of an end.
bool IsCutSeasonLine(std::string_view line)
{
    const std::string someEnd = SeasonLine(Season(0));
    const std::size_t endBytes = someEnd.find(',');
    if (line.size() <= endBytes) {
        return std::ranges::equal(line, someEnd.substr(0, line.size()), [](char cut, char pattern) {
            return std::isdigit(static_cast<unsigned char>(pattern)) != 0
                ? std::isdigit(static_cast<unsigned char>(cut)) != 0
                : cut == pattern;
        });
    }
    const std::optional<std::int64_t> ended = ParseIsoTime(line.substr(0, endBytes));
    return ended && SeasonLine(Season(*ended)).starts_with(line);
}

// The seasons the history holds, when it is its header and whole seasons, each line ended, but for
// the lines of appends killed in the middle, each the start of its season's line; nothing otherwise.
std::optional<std::size_t> WholeSeasons(const std::string& bytes)
{
    const std::string header = "\xEF\xBB\xBF" + SeasonHeaderLine() + "\r\n";
    if (!bytes.starts_with(header)) {
        return std::nullopt;
    }
    std::size_t seasons = 0;
    for (std::size_t start = header.size(); start < bytes.size();) {
        const std::size_t end = std::min(bytes.find("\r\n", start), bytes.size());
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        if (ParseSeasonLine(line)) {
            ++seasons;
        } else if (!IsCutSeasonLine(line)) {
            return std::nullopt;
        }
        start = end + 2;
    }
    return seasons;
}

[[noreturn]] void WriteForEver(const std::filesystem::path& folder, long first)
{
    DirectoryStore files(folder, WrittenDataFiles());
    for (long n = first;; ++n) {
        WriteLeaderFile(files, Leader(n));
        WriteProfile(files, PlayerProfile(n));
        AppendSeason(files, Season(n));
    }
}

using KilledWrites = testing::TemporaryFolder;

TEST_F(KilledWrites, LeaveEachFileOldOrNewAndNoTemporaryAfterTheNextStart)
{
    {
        DirectoryStore files(folder_, WrittenDataFiles());
        ASSERT_EQ(WriteLeaderFile(files, Leader(0)), SaveResult::Saved);
        ASSERT_EQ(WriteProfile(files, PlayerProfile(0)), SaveResult::Saved);
        ASSERT_EQ(AppendSeason(files, Season(0)), SaveResult::Saved);
    }
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> moment(0, 3000);
    int killsLeavingTemporaries = 0;
    std::size_t seasons = 1;
    for (int kill = 1; kill <= kKills; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            WriteForEver(folder_, kill * 100000L);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);

        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(IsOneWholeWrite(ReadRaw("Top.dat"), LeaderBytes));
        ASSERT_TRUE(IsOneWholeWrite(ReadRaw("User.dat"), ProfileBytes));
        // No season saved before is lost.
        const std::optional<std::size_t> whole = WholeSeasons(ReadRaw(kHistoryFileName));
        ASSERT_TRUE(whole);
        ASSERT_GE(*whole, std::min(seasons, kKeptSeasons));
        seasons = *whole;
        killsLeavingTemporaries += Entries().size() > 3 ? 1 : 0;
        const DirectoryStore nextStart(folder_, WrittenDataFiles());
        ASSERT_EQ(Entries(), (std::vector<std::string> {"Top.dat", "User.dat", "Vesture.csv"}));
    }
    std::cout << kKills << " writers killed, " << killsLeavingTemporaries
              << " of them in the middle of a write that left a temporary file\n";
    RecordProperty("kills", kKills);
    RecordProperty("killsLeavingTemporaries", killsLeavingTemporaries);
}

} // namespace
} // namespace tumsvaldis
