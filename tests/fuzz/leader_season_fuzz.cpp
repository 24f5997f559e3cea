// SPDX-License-Identifier: GPL-3.0-or-later
// The leader record read at game start, then the season's end judged against whatever the file
// holds, then the record written and read back.
#include "encodings/cp1257.h"
#include "game/career.h"
#include "game/career_rules.h"
#include "game/leader_record.h"
#include "game/seeded_random.h"
#include "tests/support/career_position.h"
#include "tests/support/fake_shell.h"
#include "tests/support/memory_store.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using namespace tumsvaldis;

// Whether the rating beats points that are a plain whole number, by arithmetic.
bool BeatsByArithmetic(int reitings, const std::string& punkti)
{
    // A negative rating beats nothing, and an equal one does not win: 5 against "5" is false. The
    // text must have passed PlainNumber, since std::stoll throws on text without a number or
    // beyond its range.
    return reitings >= 0 && std::stoll(punkti) < reitings;
}

bool PlainNumber(const std::string& text)
{
    // Under 18 digits fit a 64-bit integer, so the std::stoll above cannot overflow. Leading zeros
    // are refused: "0" is plain, "007" is not.
    return !text.empty() && text.size() < 18 && text.find_first_not_of("0123456789") == std::string::npos
        && (text == "0" || text.front() != '0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int reitings = input.ConsumeIntegral<int>();
    const std::uint64_t seed = input.ConsumeIntegral<std::uint64_t>();
    testing::MemoryStore files;
    files.files["top.dat"] = input.ConsumeRemainingBytesAsString();
    const auto record = ReadLeaderFile(files).record;
    // What the game must show when the file yields no record.
    const LeaderRecord before = record.value_or(LeaderRecord {"Rekordu nav!", "0"});

    testing::FakeShell shell;
    SeededRandom random(seed);
    Career career(shell, random, files);
    career.Start();
    CareerState& state = CareerPosition::Of(career);
    if (state.Boss.Get() != before.boss || state.Punkti.Get() != before.punkti) {
        std::abort();
    }

    state.Reitings.Set(reitings);
    // On the last day of the season, the single day that a selection costs ends it. The crime must
    // be other than 0, the one selected at the start, or no day would pass.
    state.Diena.Set(kSeasonDays);
    career.SelectCrime(1);

    const bool won = RatingBeatsRecord(reitings, before.punkti);
    if (PlainNumber(before.punkti) && won != BeatsByArithmetic(reitings, before.punkti)) {
        std::abort();
    }
    const LeaderRecord after {state.Boss.Get(), state.Punkti.Get()};
    // A win takes the player's nickname and rating; otherwise the old record must stay untouched.
    // The profile dialog opens once either way.
    const LeaderRecord expected = won ? LeaderRecord {state.Klicka.Get(), std::to_string(reitings)} : before;
    if (shell.profileDialogOpenings != 1 || after != expected) {
        std::abort();
    }

    const bool saved = career.End() == SaveResult::Saved;
    const auto written = ReadLeaderFile(files).record;
    // Compared as Windows-1257 bytes, so texts that differ only in what the encoding cannot keep
    // count as equal.
    if (!saved || !written || EncodeCp1257(written->boss) != EncodeCp1257(after.boss)
        || EncodeCp1257(written->punkti) != EncodeCp1257(after.punkti)) {
        std::abort();
    }
    return 0;
}
