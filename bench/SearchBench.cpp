// The combination search on fixed hands: typical 14-card hands (32 seeded mixed hands,
// taken in turn) and one-suit hands with twins, production against the reference.
// Rerun to compare two builds.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "rules/HandMaker.h"
#include "rules/Trevolo.h"
#ifdef TREVOLO_BENCH_REFERENCE
#include "rules/ReferenceSearch.h"
#endif

namespace {

using trevolo::Card;
using trevolo::Trevolo;
using CardGroup = Trevolo::CardGroup;

struct Hand {
    std::deque<Card> cards;
    CardGroup group;
    explicit Hand(const std::vector<int>& codes) {
        for (int code : codes)
            group.push_back(&cards.emplace_back(Card::fromCode(code)));
    }
};

// Fixed seeds: the same hands in every run.
std::vector<Hand>& typicalHands() {
    static std::vector<Hand> hands = [] {
        std::vector<Hand> out;
        trevolo::test::HandMaker maker(14);
        while (out.size() < 32) {
            std::vector<int> codes = maker.mixed();
            if (codes.size() >= 14) {
                codes.resize(14);
                out.emplace_back(codes);
            }
        }
        return out;
    }();
    return hands;
}

Hand& oneSuitHand(int size, bool joker) {
    static std::deque<Hand> hands;
    trevolo::test::HandMaker maker(unsigned(size * 2 + joker));
    return hands.emplace_back(maker.oneSuit(size, joker));
}

// state.range(0): 0 the human's split (findCombinaziona), 1 the computer's search
// (findCombinazionaAuto); both after the opening, the harder case: no 40-point cut.
using Split = Trevolo::MeldList (*)(const CardGroup&, bool);
using Auto = Trevolo::MeldList (*)(const CardGroup&, CardGroup&, bool);

void search(benchmark::State& state, const CardGroup& cs, Split split, Auto automatic) {
    CardGroup ko;
    if (state.range(0) == 0)
        benchmark::DoNotOptimize(split(cs, false));
    else
        benchmark::DoNotOptimize(automatic(cs, ko, false));
}

void typical(benchmark::State& state, Split split, Auto automatic) {
    auto& hands = typicalHands();
    std::size_t i = 0;
    for (auto _ : state)
        search(state, hands[i++ % hands.size()].group, split, automatic);
}

void oneSuit(benchmark::State& state, Split split, Auto automatic) {
    Hand& hand = oneSuitHand(int(state.range(1)), state.range(2) != 0);
    for (auto _ : state)
        search(state, hand.group, split, automatic);
}

void BM_Typical14(benchmark::State& state) {
    typical(state, &Trevolo::findCombinaziona, &Trevolo::findCombinazionaAuto);
}
BENCHMARK(BM_Typical14)->ArgNames({"auto"})->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_OneSuit(benchmark::State& state) {
    oneSuit(state, &Trevolo::findCombinaziona, &Trevolo::findCombinazionaAuto);
}
BENCHMARK(BM_OneSuit)
    ->ArgNames({"auto", "cards", "joker"})
    ->ArgsProduct({{0, 1}, {10, 12, 13, 14, 15}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

#ifdef TREVOLO_BENCH_REFERENCE
namespace ref = trevolo::reference;

void BM_Typical14Reference(benchmark::State& state) {
    typical(state, &ref::findCombinaziona, &ref::findCombinazionaAuto);
}
BENCHMARK(BM_Typical14Reference)
    ->ArgNames({"auto"})
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

// Up to half a second a hand at 15 cards: one iteration each.
void BM_OneSuitReference(benchmark::State& state) {
    oneSuit(state, &ref::findCombinaziona, &ref::findCombinazionaAuto);
}
BENCHMARK(BM_OneSuitReference)
    ->ArgNames({"auto", "cards", "joker"})
    ->ArgsProduct({{0, 1}, {10, 12, 13, 14, 15}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The search exactly as written, duplicate scans included: 10 and 12 cards only, since
// 13 cards already take seconds.
void BM_OneSuitReferenceByScan(benchmark::State& state) {
    ref::useDuplicateScan(true);
    oneSuit(state, &ref::findCombinaziona, &ref::findCombinazionaAuto);
    ref::useDuplicateScan(false);
}
BENCHMARK(BM_OneSuitReferenceByScan)
    ->ArgNames({"auto", "cards", "joker"})
    ->ArgsProduct({{0, 1}, {10, 12}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_Typical14ReferenceByScan(benchmark::State& state) {
    ref::useDuplicateScan(true);
    typical(state, &ref::findCombinaziona, &ref::findCombinazionaAuto);
    ref::useDuplicateScan(false);
}
BENCHMARK(BM_Typical14ReferenceByScan)
    ->ArgNames({"auto"})
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(32);
#endif

}  // namespace

BENCHMARK_MAIN();
