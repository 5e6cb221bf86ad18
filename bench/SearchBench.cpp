// The combination search on fixed hands: typical 14-card hands (32 seeded mixed hands,
// taken in turn) and one-suit hands with twins, production against the reference.
// Rerun to compare two builds: the time, and a checksum of the points found over each
// benchmark's hands (the same in two builds that find the same melds).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>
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
    // A copy's group would point into the original's cards.
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;
};

// Fixed seeds: the same hands in every run. A deque, so that adding a hand moves none.
std::deque<Hand>& typicalHands() {
    static std::deque<Hand> hands = [] {
        std::deque<Hand> out;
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

Trevolo::MeldList search(benchmark::State& state, const CardGroup& cs, Split split,
                         Auto automatic) {
    CardGroup ko;
    return state.range(0) == 0 ? split(cs, false) : automatic(cs, ko, false);
}

// Folds in the points of each meld of each search, in order; 32 bits, so that it stays exact
// as a benchmark counter.
class PointsChecksum {
  public:
    // Each meld is judged on fresh cards of the same identity: the hand's own cards keep
    // whatever order values earlier judgements wrote into them.
    void add(const Trevolo::MeldList& melds) {
        mix(std::uint32_t(melds.size()));
        for (const CardGroup& meld : melds) {
            std::deque<Card> fresh;
            CardGroup group;
            for (const Card* c : meld)
                group.push_back(
                    &fresh.emplace_back(c->getMyValore(), c->getMySeme(), c->getMyDorso()));
            Trevolo::sortCardsByValore(group);
            mix(std::uint32_t(Trevolo::chkCombinaziona(group)));
        }
    }
    std::uint32_t value() const { return value_; }

  private:
    void mix(std::uint32_t v) { value_ = (value_ ^ v) * 16777619u; }
    std::uint32_t value_ = 2166136261u;
};

// Each benchmark's checksum by its name, printed after the last run.
std::map<std::string, std::uint32_t>& checksums() {
    static std::map<std::string, std::uint32_t> byName;
    return byName;
}

void report(benchmark::State& state, const std::string& name, const PointsChecksum& sum) {
    state.counters["checksum"] = double(sum.value());
    checksums()[name] = sum.value();
}

std::string argsName(benchmark::State& state, const char* family) {
    return std::string(family) + "/auto:" + std::to_string(state.range(0));
}

// The hands are taken in turn; the checksum covers each of them once, from the timed
// searches where there are enough and from searches after the timing where not.
void typical(benchmark::State& state, const char* family, Split split, Auto automatic) {
    auto& hands = typicalHands();
    PointsChecksum sum;
    std::size_t i = 0;
    for (auto _ : state) {
        Trevolo::MeldList melds = search(state, hands[i % hands.size()].group, split, automatic);
        if (i < hands.size())
            sum.add(melds);
        benchmark::DoNotOptimize(melds);
        ++i;
    }
    for (; i < hands.size(); ++i)
        sum.add(search(state, hands[i].group, split, automatic));
    report(state, argsName(state, family), sum);
}

void oneSuit(benchmark::State& state, const char* family, Split split, Auto automatic) {
    Hand& hand = oneSuitHand(int(state.range(1)), state.range(2) != 0);
    PointsChecksum sum;
    bool counted = false;
    for (auto _ : state) {
        Trevolo::MeldList melds = search(state, hand.group, split, automatic);
        if (!counted)
            sum.add(melds);
        counted = true;
        benchmark::DoNotOptimize(melds);
    }
    if (!counted)
        sum.add(search(state, hand.group, split, automatic));
    report(state,
           argsName(state, family) + "/cards:" + std::to_string(state.range(1)) +
               "/joker:" + std::to_string(state.range(2)),
           sum);
}

void BM_Typical14(benchmark::State& state) {
    typical(state, "BM_Typical14", &Trevolo::findCombinaziona, &Trevolo::findCombinazionaAuto);
}
BENCHMARK(BM_Typical14)->ArgNames({"auto"})->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_OneSuit(benchmark::State& state) {
    oneSuit(state, "BM_OneSuit", &Trevolo::findCombinaziona, &Trevolo::findCombinazionaAuto);
}
BENCHMARK(BM_OneSuit)
    ->ArgNames({"auto", "cards", "joker"})
    ->ArgsProduct({{0, 1}, {10, 12, 13, 14, 15}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The slowest hands known, found by climbing from random hands: runs of one suit from both
// decks with jokers and a card that fits nowhere, at 15 cards (a hand's most) and at 22
// (the most `trevolo rules` searches).
const std::vector<std::vector<int>> kWorstHands = {
    {47, 48, 97, 98, 54, 44, 45, 42, 53, 99, 100, 107, 43, 106, 108},
    {57, 6, 5, 4, 3, 1, 54, 62, 59, 108, 7, 2, 12, 61, 56},
    {97, 41, 100, 48, 95, 52, 45, 53, 44, 42, 99, 43, 98, 101, 47, 46, 94, 102, 106, 54, 107, 96},
};

void BM_Worst(benchmark::State& state) {
    static std::deque<Hand> hands(kWorstHands.begin(), kWorstHands.end());
    const Hand& hand = hands[std::size_t(state.range(1))];
    PointsChecksum sum;
    bool counted = false;
    for (auto _ : state) {
        Trevolo::MeldList melds =
            search(state, hand.group, &Trevolo::findCombinaziona, &Trevolo::findCombinazionaAuto);
        if (!counted)
            sum.add(melds);
        counted = true;
        benchmark::DoNotOptimize(melds);
    }
    report(state,
           argsName(state, "BM_Worst") + "/hand:" + std::to_string(state.range(1)) +
               "/cards:" + std::to_string(hand.group.size()),
           sum);
}
BENCHMARK(BM_Worst)
    ->ArgNames({"auto", "hand"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

#ifdef TREVOLO_BENCH_REFERENCE
namespace ref = trevolo::reference;

void BM_Typical14Reference(benchmark::State& state) {
    typical(state, "BM_Typical14Reference", &ref::findCombinaziona, &ref::findCombinazionaAuto);
}
BENCHMARK(BM_Typical14Reference)
    ->ArgNames({"auto"})
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

// Up to half a second a hand at 15 cards: one iteration each.
void BM_OneSuitReference(benchmark::State& state) {
    oneSuit(state, "BM_OneSuitReference", &ref::findCombinaziona, &ref::findCombinazionaAuto);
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
    oneSuit(state, "BM_OneSuitReferenceByScan", &ref::findCombinaziona, &ref::findCombinazionaAuto);
    ref::useDuplicateScan(false);
}
BENCHMARK(BM_OneSuitReferenceByScan)
    ->ArgNames({"auto", "cards", "joker"})
    ->ArgsProduct({{0, 1}, {10, 12}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_Typical14ReferenceByScan(benchmark::State& state) {
    ref::useDuplicateScan(true);
    typical(state, "BM_Typical14ReferenceByScan", &ref::findCombinaziona,
            &ref::findCombinazionaAuto);
    ref::useDuplicateScan(false);
}
BENCHMARK(BM_Typical14ReferenceByScan)
    ->ArgNames({"auto"})
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(32);
#endif

}  // namespace

int main(int argc, char** argv) {
    // The checksums go after the table, unless the table is meant for a program.
    bool console = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0)
            console = std::strcmp(argv[i] + 19, "console") == 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (console) {
        std::printf("\nPoints checksum over each benchmark's hands:\n");
        for (const auto& [name, value] : checksums())
            std::printf("%-50s %10u\n", name.c_str(), unsigned(value));
    }
    return 0;
}
