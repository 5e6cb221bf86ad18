// Self-play speed: whole deals on virtual time, every seat played by the computer. A run
// that stops early or breaks a rule is an error, and the program then exits 1: a speed
// measured on a broken run means nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "computer/NormalePlayout.h"
#include "selfplay/SelfPlay.h"

namespace trevolo {

namespace {

constexpr int kDealsPerRun = 20;
// Shared by the selfPlay benchmarks and main: a bad run sets it, nothing clears it, and main turns
// it into the exit status once the results are out.
bool anyBadRun = false;

// Meant for a run already judged bad, since the last message is the fallback when there is neither
// a failure nor a violation. A recorded failure comes first because its text says more than a
// count.
std::string whatWentWrong(const SelfPlayResult& result) {
    if (!result.failures.empty())
        return result.failures.front().what;
    if (result.violations > 0)
        return std::to_string(result.violations) + " rules broken";
    return "only " + std::to_string(result.deals) + " of " + std::to_string(kDealsPerRun) +
           " deals played";
}

void selfPlay(benchmark::State& state, int players, bool checked, std::vector<Level> levels = {}) {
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
        options.levels = levels;
        options.swap = !levels.empty();
        const SelfPlayResult result = runSelfPlay(options);
        if (result.violations > 0 || result.deals != kDealsPerRun) {
            anyBadRun = true;
            state.SkipWithError(
                ("seed " + std::to_string(options.seed) + ": " + whatWentWrong(result)).c_str());
            break;
        }
        deals += result.deals;
        turns += result.turns;
        frames += double(result.frames);
    }
    state.counters["deals/s"] = benchmark::Counter(double(deals), benchmark::Counter::kIsRate);
    state.counters["frames/deal"] = deals ? frames / double(deals) : 0.0;
    state.counters["turns/deal"] = deals ? double(turns) / double(deals) : 0.0;
}

void BM_FourPlayerDeals(benchmark::State& state) {
    selfPlay(state, 4, false);
}
// One Esperto seat among three Normale ones: what its thinking costs a deal.
void BM_FourPlayerDealsOneEsperto(benchmark::State& state) {
    const Level normale = *parseLevel("normale");
    selfPlay(state, 4, false, {*parseLevel("esperto"), normale, normale, normale});
}
void BM_FourPlayerDealsChecked(benchmark::State& state) {
    selfPlay(state, 4, true);
}
void BM_TwoPlayerDealsChecked(benchmark::State& state) {
    selfPlay(state, 2, true);
}

// Whole deals on plain values: the computer's turns from each deal's first turn, no scene.
void BM_FourPlayerPlayouts(benchmark::State& state) {
    std::vector<MatchState> starts;
    SelfPlayOptions options;
    options.players = 4;
    options.deals = kDealsPerRun;
    options.checkInvariants = false;
    // Captures the state at each deal's first turn during a run made before the timing loop, so
    // playing through the scene is not in the measured time.
    options.onFirstTurn = [&starts](const MatchState& s) { starts.push_back(s); };
    runSelfPlay(options);
    long deals = 0;
    for (auto _ : state) {
        // Works on a copy so that the recorded start can be used again: with 20 starts, iteration
        // 20 returns to start 0. The copying is part of the measured time.
        MatchState s = starts[std::size_t(deals) % starts.size()];
        benchmark::DoNotOptimize(NormalePlayout::playToEnd(s));
        ++deals;
    }
    state.counters["deals/s"] = benchmark::Counter(double(deals), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FourPlayerDeals)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FourPlayerDealsOneEsperto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FourPlayerDealsChecked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoPlayerDealsChecked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FourPlayerPlayouts)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace trevolo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Status 2 tells a mistyped option apart from status 1, a bad run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return trevolo::anyBadRun ? 1 : 0;
}
