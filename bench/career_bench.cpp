// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' hot paths: a turn, a level change with its catalogue read from disk, and a whole
// season played without windows, the last against the bare file reads that its level changes
// must make. Run: build/bench/career_bench
#include "game/career.h"
#include "game/career_rules.h"
#include "game/clock_random.h"
#include "game/seeded_random.h"
#include "history/history_file.h"
#include "history/season_line.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/career_position.h"
#include "tests/support/fake_shell.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

constexpr const char* kCatalogue = TUMSVALDIS_DATA_DIR "/lv/crime.dat";

// With the crimes picked in turn: a season like most, which stays at the first rank, and one of the
// few that climb to the top rank, changing level ten times.
constexpr std::int64_t kTypicalSeason = 20261216;
constexpr std::int64_t kClimbingSeason = 345;

// The Latvian sample data's folder, opened once as the game opens its folder once at its start.
DirectoryStore& SampleData()
{
    static DirectoryStore files {TUMSVALDIS_DATA_DIR "/lv", WrittenDataFiles()};
    return files;
}

template <typename Random = ClockRandom> struct Game {
    template <typename... Seed>
    explicit Game(Seed... seed)
        : random(seed...)
    { }

    testing::FakeShell shell;
    Random random;
    Career career {shell, random, SampleData()};
};

// One turn: select the next crime, commit it, answer an arrest.
void PlayTurn(const testing::FakeShell& shell, Career& career, int turn)
{
    career.SelectCrime(turn % 7);
    career.CommitCrime();
    if (shell.arrestDialogOpen) {
        if (career.CanPayBribe()) {
            career.PayBribe();
        } else {
            career.RefuseBribe();
        }
        career.DeferredRoll();
    }
}

void PlaySeason(const testing::FakeShell& shell, Career& career)
{
    career.Start();
    for (int turn = 1; shell.profileDialogOpenings == 0; ++turn) {
        PlayTurn(shell, career, turn);
    }
}

template <typename Random> void PlaySeason(Game<Random>& game) { PlaySeason(game.shell, game.career); }

void BM_Turn(benchmark::State& state)
{
    Game game;
    game.career.Start();
    int turn = 1;
    for (auto _ : state) {
        PlayTurn(game.shell, game.career, turn++);
        if (game.shell.profileDialogOpenings > 0) {
            state.PauseTiming();
            game.shell.profileDialogOpenings = 0;
            CareerPosition::Of(game.career).Diena.Set(1);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Turn);

void BM_LevelChange(benchmark::State& state)
{
    Game game;
    game.career.Start();
    int level = 1;
    for (auto _ : state) {
        level = level % 10 + 1;
        CareerPosition::Of(game.career).Level.Set(level);
    }
}
BENCHMARK(BM_LevelChange);

void BM_Season(benchmark::State& state)
{
    for (auto _ : state) {
        Game game;
        PlaySeason(game);
        benchmark::DoNotOptimize(game.career.State().Reitings.Get());
    }
}
BENCHMARK(BM_Season)->Unit(benchmark::kMicrosecond);

void BM_SeededSeason(benchmark::State& state)
{
    for (auto _ : state) {
        Game<SeededRandom> game(state.range(0));
        PlaySeason(game);
        benchmark::DoNotOptimize(game.career.State().Reitings.Get());
    }
}
BENCHMARK(BM_SeededSeason)->Arg(kTypicalSeason)->Arg(kClimbingSeason)->Unit(benchmark::kMicrosecond);

// The level of each level change of the seeded season, in order.
std::vector<int> SeededSeasonLevels(std::uint64_t seed)
{
    Game<SeededRandom> game(seed);
    std::vector<int> levels;
    game.career.State().Level.Watch([&levels](int level) { levels.push_back(level); });
    PlaySeason(game);
    return levels;
}

// What the seeded season's level changes cannot do without: open the catalogue, read the lines
// up to the level's block and its eight lines, close it.
void BM_SeasonFileReads(benchmark::State& state)
{
    constexpr int kLinesPerRank = 10;
    constexpr int kBlockLines = 8;
    const std::vector<int> levels = SeededSeasonLevels(state.range(0));
    for (auto _ : state) {
        for (const int level : levels) {
            std::ifstream catalogue(kCatalogue, std::ios::binary);
            std::string line;
            for (int read = 0; read < kLinesPerRank * (level - 1) + kBlockLines; ++read) {
                std::getline(catalogue, line);
            }
            benchmark::DoNotOptimize(line);
        }
    }
    state.counters["level_changes"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_SeasonFileReads)->Arg(kTypicalSeason)->Arg(kClimbingSeason)->Unit(benchmark::kMicrosecond);

// A folder of the game's catalogue and as many other entries as asked, removed afterwards.
class CrowdedFolder {
public:
    explicit CrowdedFolder(std::int64_t entries)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumsvaldis-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::filesystem::copy_file(kCatalogue, path_ / "crime.dat");
        for (std::int64_t entry = 0; entry < entries; ++entry) {
            std::ofstream(path_ / ("entry" + std::to_string(entry)));
        }
    }
    CrowdedFolder(const CrowdedFolder&) = delete;
    CrowdedFolder& operator=(const CrowdedFolder&) = delete;
    ~CrowdedFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The climbing season with its record saved at the end, in a folder of the given number of other
// entries, the folder opened once as the game does at its start: the cost of a season's file
// accesses must not grow with the folder.
void BM_SeasonInAFolderOf(benchmark::State& state)
{
    const CrowdedFolder folder(state.range(0));
    DirectoryStore files(folder.Path(), WrittenDataFiles());
    for (auto _ : state) {
        testing::FakeShell shell;
        SeededRandom random(kClimbingSeason);
        Career career(shell, random, files);
        PlaySeason(shell, career);
        benchmark::DoNotOptimize(career.End());
    }
}
BENCHMARK(BM_SeasonInAFolderOf)->Arg(0)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// A finished season of 150 days, as the history keeps it.
SeasonRecord FinishedSeason(int rating)
{
    SeasonRecord season;
    season.endedAt = 1'797'451'598;
    season.nickname = "Žurka";
    season.rating = rating;
    season.finalRank = 3;
    season.highestRank = 3;
    season.timeline.assign(kSeasonDays, DayMark {rating, 1234, 3, 0});
    return season;
}

// A season's save to a history that holds as many seasons as asked, in a folder opened once: its
// cost must not grow with the history. The history is put back as it was every 100 saves, out of
// the timing, so that it stays near its length and short of the size at which a save writes it anew
// (which one save in some 600 pays, and which this leaves out).
void BM_SeasonSaveWithAHistoryOf(benchmark::State& state)
{
    const CrowdedFolder folder(0);
    DirectoryStore files(folder.Path(), WrittenDataFiles());
    const SeasonRecord season = FinishedSeason(77);
    const auto fill = [&] {
        std::ofstream history(folder.Path() / kHistoryFileName, std::ios::binary | std::ios::trunc);
        history << "\xEF\xBB\xBF" << SeasonHeaderLine() << "\r\n";
        for (std::int64_t saved = 0; saved < state.range(0); ++saved) {
            history << SeasonLine(season) << "\r\n";
        }
    };
    fill();
    constexpr int kSavesBetweenFills = 100;
    int saves = 0;
    for (auto _ : state) {
        if (++saves % kSavesBetweenFills == 0) {
            state.PauseTiming();
            fill();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(AppendSeason(files, season));
    }
}
BENCHMARK(BM_SeasonSaveWithAHistoryOf)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The console report, followed by each seeded season's processor time as a multiple of its bare reads'.
class SeasonRatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times_[run.run_name.function_name][run.run_name.args] = run.GetAdjustedCPUTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [seed, seasonTime] : times_["BM_SeededSeason"]) {
            const auto reads = times_["BM_SeasonFileReads"].find(seed);
            if (reads != times_["BM_SeasonFileReads"].end()) {
                std::cout << "Season " << seed << " / its bare file reads: " << seasonTime / reads->second
                          << "x\n";
            }
        }
        const auto& saves = times_["BM_SeasonSaveWithAHistoryOf"];
        if (saves.contains("0") && saves.contains("1000")) {
            std::cout << "A season's save with 1000 seasons / with none: " << saves.at("1000") / saves.at("0")
                      << "x\n";
        }
        const auto& crowded = times_["BM_SeasonInAFolderOf"];
        if (crowded.contains("0") && crowded.contains("100000")) {
            std::cout << "Season in a folder of 100000 entries / in an empty one: "
                      << crowded.at("100000") / crowded.at("0") << "x\n";
        }
    }

private:
    // By benchmark, then by argument.
    std::map<std::string, std::map<std::string, double>> times_;
};

} // namespace
} // namespace tumsvaldis

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tumsvaldis::SeasonRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
