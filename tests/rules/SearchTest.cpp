// The combination search's cases, run on the production search and on the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cards/UtilGame.h"
#include "rules/MeldBound.h"
#include "rules/ReferenceSearch.h"
#include "rules/TestCards.h"
#include "rules/Trevolo.h"

namespace trevolo {
namespace {

using test::CardPool;
using test::kinds;
using MeldList = Trevolo::MeldList;
using CardGroup = Trevolo::CardGroup;

struct Search {
    const char* name;
    MeldList (*find)(const CardGroup&, bool);
    MeldList (*findAuto)(const CardGroup&, CardGroup&, bool);
};

const Search kSearches[] = {
    {"production", &Trevolo::findCombinaziona, &Trevolo::findCombinazionaAuto},
    {"reference", &reference::findCombinaziona, &reference::findCombinazionaAuto},
};

struct SplitCase {
    const char* cards;
    bool isApertura;
    const char* melds;
};

const SplitCase kSplits[] = {
    // Two runs of three beat the run of six (same points, smaller first meld).
    {"9c 4c 7c 5c 8c 6c", false, "[4c 5c 6c][7c 8c 9c]"},
    {"9c 4c 7c 5c 8c 6c", true, ""},
    {"4c 5c 6c 7c 8c 9c Tc", true, "[4c 5c 6c][7c 8c 9c Tc]"},
    {"7c 7s 7h 7d", false, "[7c 7s 7h 7d]"},
    {"7c 7s 7h 7d", true, ""},
    {"7c 7s 7h 7d 8c 9c", true, "[7c 8c 9c][7s 7h 7d]"},
    {"7c 8c X 9c", true, ""},  // 34 points, under the opening
    {"7c 8c X 9c", false, "[7c 8c 9c X]"},
    {"Kc Ks Kh Jd Qd Kd 2s 5h 9c", false, ""},
    {"Kc Ks Kh Jd Qd Kd 2s 5h 9c", true, ""},
    {"Kc Ks Kh 2c 3c 4c", true, ""},
    {"Kc Ks Kh 2c 3c 4c", false, "[2c 3c 4c][Kc Ks Kh]"},
    {"7c 8c", false, ""},
    // Six or more cards left: the next meld has three cards.
    {"5h 6h 7h 8h 9h Th Jh Qh Kh", false, "[5h 6h 7h][8h 9h Th][Jh Qh Kh]"},
    // Twins never share a meld.
    {"5h 5h' 6h 6h' 7h 7h'", false, "[5h 6h 7h][5h 6h 7h]"},
};

TEST(FindCombinaziona, SplitsEverySelectedCard) {
    for (const Search& s : kSearches) {
        for (const SplitCase& c : kSplits) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.cards);
            CardPool pool;
            EXPECT_EQ(kinds(s.find(pool.group(c.cards), c.isApertura)), c.melds);
        }
    }
}

struct AutoCase {
    const char* cards;
    bool isApertura;
    const char* melds;
};

const AutoCase kAutos[] = {
    {"7c 8c 9c Tc 2s 2h 2d", false, "[8c 9c Tc][2s 2h 2d]"},
    {"7c 8c 9c Tc 2s 2h 2d", true, ""},
    {"7c 8c 9c Tc 2s 2h 2d Ks", true, "[7c 8c 9c Tc][2s 2h 2d]"},
    {"Ks 7c 8c 9c", false, "[7c 8c 9c]"},
    // Every card in melds: the seat could not discard.
    {"7c 8c 9c", false, ""},
    {"3c 9d Kh 5s", false, ""},
};

TEST(FindCombinazionaAuto, KeepsACardToDiscard) {
    for (const Search& s : kSearches) {
        for (const AutoCase& c : kAutos) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.cards);
            CardPool pool;
            CardGroup ko{pool.make("Ad")};
            EXPECT_EQ(kinds(s.findAuto(pool.group(c.cards), ko, c.isApertura)), c.melds);
            // Every size is tried with fresh leftovers; the last one leaves none.
            EXPECT_TRUE(ko.empty());
        }
    }
}

TEST(FindCombinazionaAuto, FewerThanThreeCardsSearchNothing) {
    for (const Search& s : kSearches) {
        SCOPED_TRACE(s.name);
        CardPool pool;
        CardGroup ko{pool.make("Ad")};
        EXPECT_TRUE(s.findAuto(pool.group("7c 7s"), ko, false).empty());
        EXPECT_EQ(ko.size(), 1u);
    }
}

TEST(Search, WritesNothingIntoTheCards) {
    CardPool pool;
    auto cs = pool.group("Ac 2c X Qc Kc 7s 7h");
    Trevolo::findCombinaziona(cs, false);
    CardGroup ko;
    Trevolo::findCombinazionaAuto(cs, ko, false);
    for (const Card* c : cs) {
        SCOPED_TRACE(test::nameOf(*c));
        EXPECT_EQ(c->valoreOrd, -1);
        EXPECT_EQ(c->mySemeOrder, -1);
        EXPECT_FALSE(c->isJollyTris);
    }
}

TEST(GetCombinazioni, NoRunOfFourteenCards) {
    // Ace to king and a joker split into smaller melds, but is never one.
    const char* cards = "Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc X Ks";
    for (auto* getCombinazioni : {&Trevolo::getCombinazioni, &reference::getCombinazioni}) {
        for (int tipoGio : {1, 2}) {
            CardPool pool;
            MeldList melds;
            CardGroup left;
            EXPECT_EQ(getCombinazioni(pool.group(cards), melds, left, 14, tipoGio), 0);
            EXPECT_TRUE(melds.empty());
        }
    }
    for (const Search& s : kSearches) {
        SCOPED_TRACE(s.name);
        CardPool pool;
        CardGroup ko;
        EXPECT_EQ(kinds(s.findAuto(pool.group(cards), ko, true)),
                  "[Ac Tc Jc Qc Kc][2c 3c 4c][5c 6c 7c][8c 9c X]");
    }
}

TEST(GetCombinazioni, GreedyLeftoversKeepTheirOrder) {
    // Left beside the first meld, the cards keep the hand's order; left deeper, rank order.
    CardPool pool;
    auto shallow = pool.group("Kh 4c 5c 2d 6c");
    auto deep = pool.group("Kh 4c 5c 2d 6c 9s 9h 9d");
    for (auto* getCombinazioni : {&Trevolo::getCombinazioni, &reference::getCombinazioni}) {
        MeldList melds;
        CardGroup left;
        EXPECT_EQ(getCombinazioni(shallow, melds, left, 3, 2), 15);
        EXPECT_EQ(kinds(left), "Kh 2d");
        EXPECT_EQ(getCombinazioni(deep, melds, left, 3, 2), 42);
        EXPECT_EQ(kinds(melds), "[4c 5c 6c][9s 9h 9d]");
        EXPECT_EQ(kinds(left), "2d Kh");
    }
}

Trevolo::CodeList codesOf(const CardGroup& cards) {
    Trevolo::CodeList codes;
    for (const Card* c : cards)
        codes.push_back(UtilGame::getCodeCard(c->valore, c->seme, c->dorso));
    return codes;
}

// A card that no meld of hand and card could hold is in none: neither in a group of three
// to five cards that judges as a meld, nor in the computer's split.
TEST(MayMeldWith, NoChanceNoMeld) {
    struct Case {
        const char* hand;
        const char* card;
        bool may;
    };
    const Case cases[] = {
        {"Kh X", "Ah", true},    {"2h 3h", "Ah", true},   {"Qh Kh", "Ah", true},
        {"2h 9c", "Ah", false},  {"Ah X", "Qh", true},    {"Ah X", "Jh", false},
        {"9c 9s", "9h", true},   {"9c 9h'", "9h", false}, {"9h' X Y", "9h", false},
        {"5s 9s X", "7s", true}, {"5s 9s", "7s", false},  {"5s 9s X", "7c", false},
        {"", "X", true},
    };
    for (const Case& c : cases) {
        CardPool pool;
        const Card* card = pool.group(c.card).front();
        EXPECT_EQ(mayMeldWith(codesOf(pool.group(c.hand)),
                              UtilGame::getCodeCard(card->valore, card->seme, card->dorso)),
                  c.may)
            << c.hand << " + " << c.card;
    }

    std::mt19937 rng(20270104u);
    int without = 0;
    for (int round = 0; round < 1500; ++round) {
        Trevolo::CodeList hand;
        for (int i = std::uniform_int_distribution<int>(2, 12)(rng); i > 0; --i)
            hand.push_back(std::uniform_int_distribution<int>(1, 108)(rng));
        const int code = std::uniform_int_distribution<int>(1, 108)(rng);
        if (std::find(hand.begin(), hand.end(), code) != hand.end() || mayMeldWith(hand, code))
            continue;
        ++without;
        Trevolo::CodeList all = hand;
        all.push_back(code);
        CardPool pool;
        CardGroup cards;
        for (int c : all)
            cards.push_back(pool.fromCode(c));
        const Card* added = cards.back();
        for (const CardGroup& g : Trevolo::getComPoss(cards, 5)) {
            if (std::find(g.begin(), g.end(), added) != g.end()) {
                ASSERT_EQ(Trevolo::pointsOf(g), 0) << kinds(g) << ", round " << round;
            }
        }
        for (bool opening : {false, true}) {
            CardGroup left;
            for (const CardGroup& meld : Trevolo::findCombinazionaAuto(cards, left, opening))
                ASSERT_EQ(std::find(meld.begin(), meld.end(), added), meld.end())
                    << "round " << round;
        }
    }
    EXPECT_GT(without, 300);
}

int splitPoints(const MeldList& melds) {
    int points = 0;
    for (const CardGroup& meld : melds)
        points += Trevolo::pointsOf(meld);
    return points;
}

// No melds of a hand are worth more together than its bound: no group of three to five of
// its cards, nor any split the searches on cards find; a bound of 0 means no meld at all.
TEST(MeldBound, NoSplitIsWorthMore) {
    struct Case {
        const char* hand;
        int most;
    };
    const Case cases[] = {
        {"Qh Kh Ah", 31},
        {"Ah 2h 3h", 16},
        {"Kh Ah 2h", 0},
        {"9c 9h 9s", 27},
        {"9c 9h 9c'", 0},
        {"9c 9h 4d X", 29},
        {"9c Jc Y", 30},
        {"9c Qc X", 0},
        {"Ah Qh X", 32},
        {"Ah 3h X", 25},
        {"Ah 4h X", 0},
        {"2h 3h 4s", 0},
        {"5s 6s 8s 9s", 0},
        {"X Y 5s", 0},
        {"5s 6s 7s 7s'", 25},
        {"5s 6s 8s 9s X", 39},
        {"2s 3s 5s 6s Kh Kd X", 47},
    };
    for (const Case& c : cases) {
        CardPool pool;
        EXPECT_EQ(meldPointsAtMost(codesOf(pool.group(c.hand))), c.most) << c.hand;
    }

    // Every other hand from one suit and the jokers: many melds, many with a joker.
    Trevolo::CodeList oneSuit;
    for (int deck = 0; deck < 2; ++deck) {
        for (int rank = 1; rank <= 13; ++rank)
            oneSuit.push_back(UtilGame::getCodeCard(rank, 0, deck));
        oneSuit.push_back(UtilGame::getCodeCard(Card::VAL_JOLLY, 5, deck));
        oneSuit.push_back(UtilGame::getCodeCard(Card::VAL_JOLLY, 6, deck));
    }
    std::mt19937 rng(20270104u);
    int none = 0;
    int belowOpening = 0;
    for (int round = 0; round < 3000; ++round) {
        Trevolo::CodeList hand;
        for (int i = std::uniform_int_distribution<int>(3, 14)(rng); i > 0; --i) {
            const int code = round % 2 == 0 ? std::uniform_int_distribution<int>(1, 108)(rng)
                                            : oneSuit[std::uniform_int_distribution<std::size_t>(
                                                  0, oneSuit.size() - 1)(rng)];
            if (std::find(hand.begin(), hand.end(), code) == hand.end())
                hand.push_back(code);
        }
        const int most = meldPointsAtMost(hand);
        none += most == 0 ? 1 : 0;
        belowOpening += most > 0 && most < Trevolo::VAL_APERTURA ? 1 : 0;
        CardPool pool;
        CardGroup cards;
        for (int c : hand)
            cards.push_back(pool.fromCode(c));
        for (const CardGroup& g : Trevolo::getComPoss(cards, 5))
            ASSERT_LE(Trevolo::pointsOf(g), most) << kinds(g) << ", round " << round;
        for (bool opening : {false, true}) {
            CardGroup left;
            ASSERT_LE(splitPoints(Trevolo::findCombinazionaAuto(cards, left, opening)), most)
                << "round " << round;
            ASSERT_LE(splitPoints(Trevolo::findCombinaziona(cards, opening)), most)
                << "round " << round;
        }
    }
    EXPECT_GT(none, 300);
    EXPECT_GT(belowOpening, 100);
}

}  // namespace
}  // namespace trevolo
