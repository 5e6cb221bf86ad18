// Judging melds, the play check, the joker take-back and the two card orders.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>

#include "cards/UtilGame.h"
#include "rules/CardValue.h"
#include "rules/ReferenceSearch.h"
#include "rules/TestCards.h"
#include "rules/Trevolo.h"

namespace trevolo {
namespace {

using test::CardPool;

struct Placed {
    int idx;
    int ordRank;
    int ordSuit;
    bool inSet;
};

struct JudgeCase {
    const char* group;  // in rank order
    int points;
    std::vector<Placed> placed;
    std::optional<int> frozenJoker =
        std::nullopt;  // the last card lies on the table, frozen at this rank
};

class JudgeTable : public testing::TestWithParam<JudgeCase> {};

// The game's judgement and the step-by-step one of the test reference agree on every case;
// the judgement that writes nothing gives the same points.
TEST_P(JudgeTable, PointsAndPlaces) {
    const JudgeCase& c = GetParam();
    for (auto* judge : {&Trevolo::chkCombinaziona, &reference::chkCombinaziona}) {
        SCOPED_TRACE(judge == &Trevolo::chkCombinaziona ? "game" : "reference");
        CardPool pool;
        auto cs = pool.group(c.group);
        if (c.frozenJoker) {
            Card* j = cs.back();
            j->setValoreOrd(*c.frozenJoker, cs.front()->seme);
            j->setValoreOrdFreez();
        }
        EXPECT_EQ(Trevolo::pointsOf(cs), c.points);
        EXPECT_EQ(judge(cs), c.points);
        for (const Placed& p : c.placed) {
            SCOPED_TRACE(p.idx);
            EXPECT_EQ(cs[p.idx]->valoreOrd, p.ordRank);
            EXPECT_EQ(cs[p.idx]->mySemeOrder, p.ordSuit);
            EXPECT_EQ(cs[p.idx]->isJollyTris, p.inSet);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Melds, JudgeTable,
    testing::Values(
        // Sets.
        JudgeCase{"7c 7s 7h", 21, {}}, JudgeCase{"Ac As Ah", 33, {}},
        JudgeCase{"Kc Ks X", 30, {{2, 13, 2, true}}},
        JudgeCase{"7c 7h 7d X", 28, {{3, 7, 1, true}}}, JudgeCase{"7c 7c' 7s", 0, {}},
        JudgeCase{"7c 7s 7h 7d X", 0, {}}, JudgeCase{"7c 7s X Y", 0, {}},
        // Runs.
        JudgeCase{"4c 5c 6c", 15, {}}, JudgeCase{"Jc Qc Kc", 30, {}},
        JudgeCase{"Tc Jc Qc Kc", 40, {}}, JudgeCase{"Ac 2c 3c", 6, {{0, 1, 0, false}}},
        JudgeCase{"Ac Qc Kc", 30, {{0, 14, 0, false}}}, JudgeCase{"Ac 2c 3c 4c 5c", 15, {}},
        // A joker in a run.
        JudgeCase{"Ac 3c X", 6, {{2, 2, 0, false}, {0, 1, 0, false}}},
        JudgeCase{"Ac 3c 4c X", 0, {{3, 5, 0, false}}},  // refused, the joker's place stays
        JudgeCase{"5h 7h X", 18, {{2, 6, 2, false}}}, JudgeCase{"5h 6h Y", 18, {{2, 7, 2, false}}},
        JudgeCase{"Qd Kd X", 30, {{2, 14, 3, false}}}, JudgeCase{"Ac 2c X", 6, {{2, 3, 0, false}}},
        JudgeCase{"Ac Qc X", 30, {{2, 13, 0, false}, {0, 14, 0, false}}},
        JudgeCase{"Ac Qc Kc X", 40, {{3, 11, 0, false}, {0, 14, 0, false}}},
        JudgeCase{"Ac Jc Kc X", 40, {{3, 12, 0, false}, {0, 14, 0, false}}},
        // Not melds.
        JudgeCase{"4c 6c 8c X", 0, {}}, JudgeCase{"4c 5s 6c", 0, {}}, JudgeCase{"As 2c 3c", 0, {}},
        JudgeCase{"5c 6c 6c' 7c", 0, {}},
        // Fewer than two cards, or jokers only.
        JudgeCase{"", 0, {}}, JudgeCase{"7c", 0, {}}, JudgeCase{"X Y", 0, {}},
        JudgeCase{"X Y X'", 0, {}},
        // A joker frozen on the table: it fills its own gap again, or keeps its place.
        JudgeCase{"5c 6c 8c X", 26, {{3, 7, 0, false}}, 7},
        JudgeCase{"4c 5c 6c X", 15, {{3, 7, 0, false}}, 7}, JudgeCase{"5c 6c 8c X", 0, {}, 4},
        JudgeCase{"5c 6c 7c X", 18, {{3, 4, 0, false}}, 4},
        // A natural card of the rank a frozen joker stands for: that rank would stand twice.
        JudgeCase{"5c 6c 7c X", 0, {}, 7}, JudgeCase{"4c 5c 6c X", 0, {}, 4},
        // Thirteen places at most: the ace stands low or high, and a joker makes no 14th.
        JudgeCase{"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc", 85, {{0, 1, 0, false}}},
        JudgeCase{"2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc X", 94, {{12, 14, 0, false}}},
        JudgeCase{"Ac 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc X", 85, {{12, 2, 0, false}}},
        JudgeCase{"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc X", 85, {{12, 13, 0, false}}},
        JudgeCase{"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc X", 0, {}},
        JudgeCase{"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc X", 0, {}, 14},
        JudgeCase{"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Y", 0, {}, 1}));

struct PlayCase {
    const char* group;
    bool okAper;
    bool isAttacco;
    int result;
};

class PlayTable : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayTable, OpeningRule) {
    const PlayCase& c = GetParam();
    CardPool pool;
    EXPECT_EQ(Trevolo::chkGiocata(pool.group(c.group), c.okAper, c.isAttacco), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, PlayTable,
    testing::Values(PlayCase{"4c 6c 8c", false, false, 2}, PlayCase{"4c 6c 8c", true, false, 2},
                    PlayCase{"4c 6c 8c", false, true, 2}, PlayCase{"4c 6c 8c", true, true, 2},
                    PlayCase{"Ac 2c 3c", false, true, 1}, PlayCase{"Ac 2c 3c", true, true, 0},
                    PlayCase{"Jc Qc Kc", false, false, 2}, PlayCase{"Tc Jc Qc Kc", false, false, 0},
                    PlayCase{"Ac 2c 3c", true, false, 0}));

// A table meld as the table holds it: judged, then frozen.
std::vector<Card*> laid(CardPool& pool, const char* words) {
    auto cs = pool.group(words);
    EXPECT_GT(Trevolo::chkCombinaziona(cs), 0);
    for (Card* c : cs)
        c->setValoreOrdFreez();
    return cs;
}

struct JokerCase {
    const char* meld;
    const char* card;
    int index;
};

class JokerTable : public testing::TestWithParam<JokerCase> {};

TEST_P(JokerTable, WhichJokerACardTakesBack) {
    const JokerCase& c = GetParam();
    CardPool pool;
    auto meld = laid(pool, c.meld);
    EXPECT_EQ(Trevolo::chkGetJolly(meld, pool.make(c.card)), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Jokers, JokerTable,
    testing::Values(JokerCase{"5h 6h 8h X", "7h", 3}, JokerCase{"5h 6h 8h X", "7s", -1},
                    JokerCase{"5h 6h 8h X", "9h", -1}, JokerCase{"Jd Qd Kd X", "Kd'", -1},
                    JokerCase{"7c 7h 7d Y", "7s", 3}, JokerCase{"7c 7h 7d Y", "7c'", -1},
                    JokerCase{"7c 7h 7d", "7s", -1}));

// Asking whether a card fits a table meld changes nothing in it: the meld's joker still
// stands for the card it was laid as, and exactly that card takes it back.
struct ProbeCase {
    const char* meld;
    const char* probe;  // tried against the meld, not attached
    const char* card;
    int index;
};

class ProbeTable : public testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeTable, TryingACardLeavesTheJokerStandingForItsCard) {
    const ProbeCase& c = GetParam();
    CardPool pool;
    auto meld = laid(pool, c.meld);
    auto candidate = meld;
    candidate.push_back(pool.make(c.probe));
    Trevolo::sortCardsByValore(candidate);
    Trevolo::pointsOf(candidate);
    EXPECT_EQ(Trevolo::chkGetJolly(meld, pool.make(c.card)), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, ProbeTable,
    testing::Values(
        // Four cards with the joker: the fifth would make no set, yet must not unsettle it.
        ProbeCase{"9c 9s 9d X", "9h", "9h'", 3}, ProbeCase{"9c 9s 9d X", "9h", "9d'", -1},
        // Three cards: the joker's suit would be another once the probe joined.
        ProbeCase{"9c 9s X", "9h", "9h'", 2}, ProbeCase{"9c 9s X", "9h", "9d'", -1},
        ProbeCase{"9c 9s X", "9d", "9h'", 2},
        // A run's joker and its ace keep their places too.
        ProbeCase{"Qd Kd X", "Jd", "Ad", 2}, ProbeCase{"Ac 3c X", "4c", "2c", 2}));

TEST(JokerTakeBack, AskingLeavesTheAceAsItWas) {
    CardPool pool;
    auto meld = laid(pool, "Jd Qd Kd X");
    Card* ace = pool.make("Ad");
    EXPECT_EQ(Trevolo::findJolly(meld, ace), 3);
    EXPECT_EQ(ace->valoreOrd, -1);
    EXPECT_EQ(ace->mySemeOrder, -1);
}

TEST(JokerTakeBack, AnAceTakesTheJokerAboveTheKingAndCountsHigh) {
    CardPool pool;
    auto meld = laid(pool, "Jd Qd Kd X");
    ASSERT_EQ(meld[3]->getValoreOrdFreez(), 14);
    Card* ace = pool.make("Ad");
    EXPECT_EQ(Trevolo::chkGetJolly(meld, ace), 3);
    EXPECT_EQ(ace->valoreOrd, 14);
    EXPECT_EQ(ace->mySemeOrder, 3);
}

// The game's judgement against the reference's on random groups in rank order, mostly of
// one suit, some with a joker lying frozen at some place as on the table.
TEST(JudgeDifferential, RandomGroups) {
    std::mt19937 rng(20261223u);
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    for (int round = 0; round < 20000; ++round) {
        const int size = pick(2, 15);
        const int suit = pick(0, 3);
        std::set<int> codes;
        while (int(codes.size()) < size) {
            const int r = pick(0, 9);
            const int deck = pick(0, 1) * 54;
            if (r == 0)
                codes.insert(pick(53, 54) + deck);
            else if (r < 8)
                codes.insert(suit * 13 + pick(1, 13) + deck);
            else
                codes.insert(pick(0, 3) * 13 + pick(1, 13) + deck);
        }
        const int frozenAt = pick(0, 2) == 0 ? pick(1, 14) : 0;
        std::string outcome[2];
        for (int k = 0; k < 2; ++k) {
            CardPool pool;
            std::vector<Card*> cs;
            for (int code : codes)
                cs.push_back(pool.fromCode(code));
            Trevolo::sortCardsByValore(cs);
            if (frozenAt && cs.back()->valore == Trevolo::VAL_JOLLY) {
                cs.back()->setValoreOrd(frozenAt, suit);
                cs.back()->setValoreOrdFreez();
            }
            const int points =
                k == 0 ? Trevolo::chkCombinaziona(cs) : reference::chkCombinaziona(cs);
            outcome[k] = test::kinds(cs) + " -> " + std::to_string(points);
            if (points > 0) {
                for (const Card* c : cs)
                    outcome[k] += " " + std::to_string(c->valoreOrd) + "/" +
                                  std::to_string(c->mySemeOrder) + (c->isJollyTris ? "t" : "");
            }
        }
        ASSERT_EQ(outcome[0], outcome[1]) << "frozen at " << frozenAt;
    }
}

// A card tried against a table meld: the points on plain values against the judgement of
// the cards themselves, for every card against random melds as the table holds them.
TEST(JudgeDifferential, EveryCardAgainstRandomTableMelds) {
    std::mt19937 rng(20261224u);
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    int melds = 0;
    int fits = 0;
    while (melds < 600) {
        const bool set = pick(0, 1) == 0;
        const int suit = pick(0, 3);
        const int size = pick(3, set ? 4 : 7);
        const int rank = set ? pick(1, 13) : pick(1, 14 - size);
        std::set<int> codes;
        while (int(codes.size()) < size) {
            const int deck = pick(0, 1) * 54;
            if (pick(0, 5) == 0)
                codes.insert(pick(53, 54) + deck);
            else if (set)
                codes.insert(pick(0, 3) * 13 + rank + deck);
            else
                codes.insert(suit * 13 + rank + pick(0, size - 1) + deck);
        }
        CardPool pool;
        std::vector<Card*> laidDown;
        for (int code : codes)
            laidDown.push_back(pool.fromCode(code));
        Trevolo::sortCardsByValore(laidDown);
        if (Trevolo::chkCombinaziona(laidDown) == 0)
            continue;
        ++melds;
        std::vector<CardValue> column;
        for (Card* c : laidDown) {
            c->setValoreOrdFreez();
            column.push_back(CardValue::of(*c));
        }
        for (int code = 1; code <= UtilGame::NUM_CARDS; ++code) {
            if (codes.count(code))
                continue;
            std::vector<Card> cards;
            for (const CardValue& v : column)
                cards.push_back(v.toCard());
            cards.push_back(Card::fromCode(code));
            std::vector<Card*> group;
            for (Card& c : cards)
                group.push_back(&c);
            Trevolo::sortCardsByValore(group);
            const int expected = Trevolo::pointsOf(group);
            fits += expected > 0;
            ASSERT_EQ(Trevolo::pointsWith(column, code), expected)
                << test::kinds(group) << " with card " << code;
        }
    }
    EXPECT_GT(fits, 600) << "the melds take some cards";
}

std::string sortedBy(std::vector<Card*> cs, bool table) {
    if (table)
        Trevolo::sortCardsByAppoggio(cs);
    else
        Trevolo::sortCardsByValore(cs);
    return test::kinds(cs);
}

TEST(CardOrders, TableOrderPutsTheHighestPlaceFirst) {
    CardPool pool;
    EXPECT_EQ(sortedBy(laid(pool, "Ac 2c 3c"), true), "3c 2c Ac");
    EXPECT_EQ(sortedBy(laid(pool, "Ac Qc Kc"), true), "Ac Kc Qc");
    EXPECT_EQ(sortedBy(pool.group("Kc Ac Qc"), false), "Ac Qc Kc");
    EXPECT_EQ(sortedBy(pool.group("9s 9d 9c"), true), "9d 9s 9c");
    EXPECT_EQ(sortedBy(pool.group("Y 9d X Ac 9c"), false), "Ac 9c 9d X Y");
}

}  // namespace
}  // namespace trevolo
