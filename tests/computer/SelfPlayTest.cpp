#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "selfplay/SelfPlay.h"

namespace trevolo {

namespace {

bool fullRun() {
    const char* full = std::getenv("TREVOLO_FULL");
    return full && std::string(full) == "1";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

std::string firstFailure(const SelfPlayResult& r) {
    if (r.failures.empty())
        return "";
    const InvariantFailure& f = r.failures.front();
    return "seed " + std::to_string(f.seed) + " deal " + std::to_string(f.deal) + " frame " +
           std::to_string(f.frame) + ": " + f.what;
}

struct SimRun {
    const char* name;
    int players;
    bool monkey;
    int deals;
    std::uint64_t seed;
};

// Test names in CTest show the case's name, not its bytes.
void PrintTo(const SimRun& c, std::ostream* os) {
    *os << c.name;
}

SelfPlayOptions optionsOf(const SimRun& run) {
    SelfPlayOptions options;
    options.players = run.players;
    options.deals = run.deals;
    options.seed = run.seed;
    options.monkey = run.monkey;
    return options;
}

void expectClean(const SelfPlayOptions& options) {
    const SelfPlayResult r = runSelfPlay(options);
    EXPECT_EQ(r.violations, 0) << firstFailure(r);
    EXPECT_TRUE(r.failures.empty()) << firstFailure(r);
    EXPECT_EQ(r.deals, options.deals);
    EXPECT_EQ(r.wins[0] + r.wins[1] + r.wins[2] + r.wins[3] + r.emptyStock, r.deals);
    // The checker played every move again on plain states, the monkey's too.
    EXPECT_GT(r.movesReplayed, 10L * r.deals);
    if (options.monkey) {
        EXPECT_GT(r.humanMovesReplayed, 0);
    }
    if (options.players == 2) {
        EXPECT_EQ(r.wins[1] + r.wins[3], 0) << "seats 1 and 3 do not play with two players";
    }
}

class SelfPlayShort : public ::testing::TestWithParam<SimRun> {};

TEST_P(SelfPlayShort, DealsKeepEveryRule) {
    const SimRun& run = GetParam();
    expectClean(optionsOf(run));
}

INSTANTIATE_TEST_SUITE_P(Few, SelfPlayShort,
                         ::testing::Values(SimRun{"two_players", 2, false, 3, 11},
                                           SimRun{"four_players", 4, false, 2, 12},
                                           SimRun{"monkey_two_players", 2, true, 1, 13},
                                           SimRun{"monkey_four_players", 4, true, 1, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unchecked runs play the same deals and count the same turns, so nothing stops them early.
TEST(SelfPlayUnchecked, SameDealsAndTurnsAsChecked) {
    for (int players : {2, 4}) {
        SelfPlayOptions options;
        options.players = players;
        options.deals = 12;
        options.seed = 40 + players;
        const SelfPlayResult checked = runSelfPlay(options);
        options.checkInvariants = false;
        const SelfPlayResult unchecked = runSelfPlay(options);
        EXPECT_EQ(unchecked.deals, options.deals) << firstFailure(unchecked);
        EXPECT_EQ(unchecked.violations, 0) << firstFailure(unchecked);
        EXPECT_EQ(unchecked.turns, checked.turns) << players;
        EXPECT_EQ(unchecked.wins, checked.wins) << players;
        EXPECT_EQ(unchecked.frames, checked.frames) << players;
    }
}

// A deal that goes on past the turn limit is reported with its seed and deal, checked or
// not, and the run goes on to play every deal asked for on a fresh table.
TEST(SelfPlayTurnLimit, ReportsTheDealAndGoesOn) {
    for (bool checked : {true, false}) {
        SelfPlayOptions options;
        options.deals = 3;
        options.seed = 5;
        options.maxTurns = 4;
        options.checkInvariants = checked;
        const SelfPlayResult r = runSelfPlay(options);
        EXPECT_EQ(r.deals, 3) << checked;
        EXPECT_EQ(r.violations, 3) << firstFailure(r);
        ASSERT_EQ(r.failures.size(), 3u) << firstFailure(r);
        for (int deal = 1; deal <= 3; ++deal) {
            const InvariantFailure& f = r.failures[std::size_t(deal - 1)];
            EXPECT_EQ(f.seed, 5u);
            EXPECT_EQ(f.deal, deal);
            EXPECT_EQ(f.what, "the deal has not ended after 4 turns");
        }
        EXPECT_EQ(r.wins[0] + r.wins[2] + r.emptyStock, 0) << "every deal was cut short";
    }
}

// Points matches: every score checked, each match won by one seat; a deal cut at the turn
// limit ends its match unwon, and the fresh table's new match is no fault of the score.
TEST(SelfPlayMatches, EveryMatchEndsWithOneWinnerAndEveryScoreChecks) {
    for (int players : {2, 4}) {
        SelfPlayOptions options;
        options.players = players;
        options.matches = 3;
        options.seed = 60 + players;
        const SelfPlayResult r = runSelfPlay(options);
        EXPECT_EQ(r.violations, 0) << firstFailure(r);
        EXPECT_EQ(r.matches, 3);
        const auto& w = r.matchWins;
        EXPECT_EQ(w[0] + w[1] + w[2] + w[3], 3) << players;
        EXPECT_GE(r.deals, 3) << "a match is at least one deal";
    }
    SelfPlayOptions cut;
    cut.matches = 2;
    cut.seed = 5;
    cut.maxTurns = 4;
    const SelfPlayResult r = runSelfPlay(cut);
    EXPECT_EQ(r.matches, 2);
    EXPECT_EQ(r.matchWins, (std::array<int, 4>{}));
    EXPECT_EQ(r.violations, 2) << firstFailure(r);
    for (const InvariantFailure& f : r.failures)
        EXPECT_EQ(f.what, "the deal has not ended after 4 turns");
}

// The long runs, split so that CTest can run the parts side by side. Under the sanitizers
// 20 deals a part, 200 in all.
constexpr int kSanitizedDealsPerPart = 20;
class SelfPlayFull : public ::testing::TestWithParam<SimRun> {};

TEST_P(SelfPlayFull, DealsKeepEveryRule) {
    if (!fullRun())
        GTEST_SKIP() << "set TREVOLO_FULL=1";
    SimRun run = GetParam();
    if (kSanitized)
        run.deals = kSanitizedDealsPerPart;
    expectClean(optionsOf(run));
}

INSTANTIATE_TEST_SUITE_P(Many, SelfPlayFull,
                         ::testing::Values(SimRun{"two_players_a", 2, false, 500, 101},
                                           SimRun{"two_players_b", 2, false, 500, 102},
                                           SimRun{"two_players_c", 2, false, 500, 103},
                                           SimRun{"two_players_d", 2, false, 500, 104},
                                           SimRun{"four_players_a", 4, false, 500, 201},
                                           SimRun{"four_players_b", 4, false, 500, 202},
                                           SimRun{"four_players_c", 4, false, 500, 203},
                                           SimRun{"four_players_d", 4, false, 500, 204},
                                           SimRun{"monkey_two_players", 2, true, 250, 301},
                                           SimRun{"monkey_four_players", 4, true, 250, 302}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace trevolo
