// The rules' hot paths: a turn, a level change with its catalogue read from disk, and a whole
// season played without windows. Run: build/bench/career_bench
#include "game/career.h"
#include "game/clock_random.h"
#include "game/directory_store.h"
#include "tests/game/career_position.h"

#include <benchmark/benchmark.h>

namespace tumsvaldis {
namespace {

// Answers every window effect at once and notes when the season is over or an arrest is made.
class HeadlessShell final : public Shell {
public:
    bool arrested = false;
    bool seasonOver = false;

    void HideMainWindow() override { }
    void ShowMainWindow() override { }
    void OpenArrestDialog() override { arrested = true; }
    void CloseArrestDialog() override { arrested = false; }
    void OpenProfileDialog() override { seasonOver = true; }
    void ArmDeferredRoll() override { }
    void Tell(MessageIcon /*icon*/, const std::string& /*text*/, const std::string& /*title*/) override { }
    bool Ask(const std::string& /*text*/, const std::string& /*title*/) override { return true; }
    CalendarDay Today() override { return {16, "decembris", "trešdiena"}; }
};

struct Game {
    HeadlessShell shell;
    ClockRandom random;
    DirectoryStore files {TUMSVALDIS_DATA_DIR};
    Career career {shell, random, files};
};

// One turn: select the next crime, commit it, answer an arrest.
void PlayTurn(Game& game, int turn)
{
    game.career.SelectCrime(turn % 7);
    game.career.CommitCrime();
    if (game.shell.arrested) {
        if (game.career.CanPayBribe()) {
            game.career.PayBribe();
        } else {
            game.career.RefuseBribe();
        }
        game.career.DeferredRoll();
    }
}

void BM_Turn(benchmark::State& state)
{
    Game game;
    game.career.Start();
    int turn = 1;
    for (auto _ : state) {
        PlayTurn(game, turn++);
        if (game.shell.seasonOver) {
            state.PauseTiming();
            game.shell.seasonOver = false;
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
        game.career.Start();
        for (int turn = 1; !game.shell.seasonOver; ++turn) {
            PlayTurn(game, turn);
        }
        benchmark::DoNotOptimize(game.career.State().Reitings.Get());
    }
}
BENCHMARK(BM_Season)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tumsvaldis

BENCHMARK_MAIN();
