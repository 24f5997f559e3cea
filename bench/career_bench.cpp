// The rules' hot paths: a turn, a level change with its catalogue read from disk, and a whole
// season played without windows, the last against the bare file reads that its level changes
// must make. Run: build/bench/career_bench
#include "game/career.h"
#include "game/clock_random.h"
#include "game/seeded_random.h"
#include "game/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/career_position.h"
#include "tests/support/fake_shell.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

constexpr const char* kCatalogue = TUMSVALDIS_DATA_DIR "/crime.dat";

// With the crimes picked in turn: a season like most, which stays at the first rank, and one of the
// few that climb to the top rank, changing level ten times.
constexpr std::int64_t kTypicalSeason = 20261216;
constexpr std::int64_t kClimbingSeason = 345;

template <typename Random = ClockRandom> struct Game {
    template <typename... Seed>
    explicit Game(Seed... seed)
        : random(seed...)
    { }

    testing::FakeShell shell;
    Random random;
    DirectoryStore files {TUMSVALDIS_DATA_DIR, WrittenDataFiles()};
    Career career {shell, random, files};
};

// One turn: select the next crime, commit it, answer an arrest.
template <typename Random> void PlayTurn(Game<Random>& game, int turn)
{
    game.career.SelectCrime(turn % 7);
    game.career.CommitCrime();
    if (game.shell.arrestDialogOpen) {
        if (game.career.CanPayBribe()) {
            game.career.PayBribe();
        } else {
            game.career.RefuseBribe();
        }
        game.career.DeferredRoll();
    }
}

template <typename Random> void PlaySeason(Game<Random>& game)
{
    game.career.Start();
    for (int turn = 1; game.shell.profileDialogOpenings == 0; ++turn) {
        PlayTurn(game, turn);
    }
}

void BM_Turn(benchmark::State& state)
{
    Game game;
    game.career.Start();
    int turn = 1;
    for (auto _ : state) {
        PlayTurn(game, turn++);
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
