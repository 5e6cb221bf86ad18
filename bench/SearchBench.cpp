// The combination search on fixed hands: typical 14-card hands and one-suit hands with
// twins, production against the reference. Rerun to compare two builds.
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

template <class Find, class FindAuto>
void searchBoth(const CardGroup& cs, Find find, FindAuto findAuto) {
    CardGroup ko;
    benchmark::DoNotOptimize(find(cs, false));
    benchmark::DoNotOptimize(findAuto(cs, ko, false));
}

// One iteration: findCombinaziona and findCombinazionaAuto on one hand (after the opening).
void BM_TypicalHand(benchmark::State& state) {
    auto& hands = typicalHands();
    std::size_t i = 0;
    for (auto _ : state) {
        searchBoth(hands[i++ % hands.size()].group, &Trevolo::findCombinaziona,
                   &Trevolo::findCombinazionaAuto);
    }
}
BENCHMARK(BM_TypicalHand)->Unit(benchmark::kMicrosecond);

void BM_OneSuitHand(benchmark::State& state) {
    Hand& hand = oneSuitHand(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        searchBoth(hand.group, &Trevolo::findCombinaziona, &Trevolo::findCombinazionaAuto);
}
BENCHMARK(BM_OneSuitHand)
    ->ArgsProduct({{10, 12, 13, 14, 15}, {0, 1}})
    ->ArgNames({"cards", "joker"})
    ->Unit(benchmark::kMicrosecond);

#ifdef TREVOLO_BENCH_REFERENCE
namespace ref = trevolo::reference;

void BM_TypicalHandReference(benchmark::State& state) {
    auto& hands = typicalHands();
    std::size_t i = 0;
    for (auto _ : state)
        searchBoth(hands[i++ % hands.size()].group, &ref::findCombinaziona,
                   &ref::findCombinazionaAuto);
}
BENCHMARK(BM_TypicalHandReference)->Unit(benchmark::kMillisecond);

void BM_OneSuitHandReference(benchmark::State& state) {
    Hand& hand = oneSuitHand(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        searchBoth(hand.group, &ref::findCombinaziona, &ref::findCombinazionaAuto);
}
BENCHMARK(BM_OneSuitHandReference)
    ->ArgsProduct({{10, 12, 13}, {0, 1}})
    ->ArgNames({"cards", "joker"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#endif

}  // namespace

BENCHMARK_MAIN();
