// Self-play speed: whole deals on virtual time, every seat played by the computer.
#include <benchmark/benchmark.h>

#include "app/SelfPlay.h"

namespace trevolo {

namespace {

constexpr int kDealsPerRun = 20;

void selfPlay(benchmark::State& state, int players, bool checked) {
    std::uint64_t seed = 1;
    long deals = 0;
    long turns = 0;
    double frames = 0;
    for (auto _ : state) {
        SelfPlayOptions options;
        options.players = players;
        options.deals = kDealsPerRun;
        options.seed = seed++;
        options.checkInvariants = checked;
        const SelfPlayResult result = runSelfPlay(options);
        deals += result.deals;
        turns += result.turns;
        frames += double(result.frames);
    }
    state.counters["deals/s"] = benchmark::Counter(double(deals), benchmark::Counter::kIsRate);
    state.counters["frames/deal"] = deals ? frames / double(deals) : 0.0;
    if (checked)
        state.counters["turns/deal"] = deals ? double(turns) / double(deals) : 0.0;
}

void BM_FourPlayerDeals(benchmark::State& state) {
    selfPlay(state, 4, false);
}
void BM_FourPlayerDealsChecked(benchmark::State& state) {
    selfPlay(state, 4, true);
}
void BM_TwoPlayerDealsChecked(benchmark::State& state) {
    selfPlay(state, 2, true);
}

BENCHMARK(BM_FourPlayerDeals)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FourPlayerDealsChecked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoPlayerDealsChecked)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace trevolo
