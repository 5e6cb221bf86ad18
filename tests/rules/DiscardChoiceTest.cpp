// The computer's discard: the lowest score, the earlier card among equals.
#include <gtest/gtest.h>

#include <random>

#include "rules/TestCards.h"
#include "rules/Trevolo.h"

namespace trevolo {
namespace {

struct DiscardCase {
    const char* hand;
    const char* keep;
    std::vector<int> scores;
    int index;
};

class DiscardTable : public testing::TestWithParam<DiscardCase> {};

TEST_P(DiscardTable, LowestScoreGoes) {
    const DiscardCase& c = GetParam();
    test::CardPool pool;
    const auto hand = pool.group(c.hand);
    const auto keep = pool.group(c.keep);
    for (int i = 0; i < int(c.scores.size()); ++i)
        EXPECT_EQ(Trevolo::discardScore(hand, i, keep), c.scores[i]) << "card " << i;
    EXPECT_EQ(Trevolo::findDiscardCard(hand, keep), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, DiscardTable,
    testing::Values(DiscardCase{"3h 3s 5h Kc", "", {23, 18, 10, 13}, 2},
                    DiscardCase{"7d 7d' 2c", "", {-18, -18, 2}, 0},
                    DiscardCase{"Kc 7h 2c 5s", "", {18, 7, 7, 5}, 3},
                    DiscardCase{"Kc 7h 2c Ah", "", {18, 12, 7, 15}, 2},
                    DiscardCase{"Kc 9h 2c As", "", {18, 9, 7, 10}, 2},
                    DiscardCase{"Kc 9h 4c 7s", "", {18, 9, 9, 7}, 3},
                    DiscardCase{"Kc 9h 4c", "", {18, 9, 9}, 1},
                    DiscardCase{"7h 7h' 2c", "7h", {82, 82, 2}, 2},
                    DiscardCase{"8s 8s' 8d 8h 8h' 8c X", "", {43, 43, 68, 43, 43, 68, 214}, 0},
                    DiscardCase{"X 9c", "", {214, 9}, 1}, DiscardCase{"Y X", "", {214, 214}, 0},
                    DiscardCase{"", "", {}, -1}));

// The choice over card codes names the card the choice over cards picks, and that is the
// card of the lowest score, on random hands with twins, jokers and kept cards.
TEST(DiscardChoice, CodesChooseAsCards) {
    std::mt19937 rng(20261224u);
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    for (int round = 0; round < 3000; ++round) {
        Trevolo::CodeList hand;
        Trevolo::CodeList keep;
        const int size = pick(0, 15);
        for (int i = 0; i < size; ++i)
            hand.push_back(pick(0, 3) == 0 ? pick(1, 3) : pick(1, 108));
        for (int i = pick(0, 3); i > 0; --i)
            keep.push_back(pick(1, 108));
        test::CardPool pool;
        std::vector<Card*> cards;
        std::vector<Card*> kept;
        for (int code : hand)
            cards.push_back(pool.fromCode(code));
        for (int code : keep)
            kept.push_back(pool.fromCode(code));
        const int idx = Trevolo::findDiscardCard(cards, kept);
        int byScores = -1;
        for (int i = 0; i < int(cards.size()); ++i) {
            if (byScores < 0 || Trevolo::discardScore(cards, i, kept) <
                                    Trevolo::discardScore(cards, byScores, kept))
                byScores = i;
        }
        ASSERT_EQ(idx, byScores) << "round " << round;
        ASSERT_EQ(Trevolo::findDiscardCard(hand, keep), idx < 0 ? 0 : hand[std::size_t(idx)])
            << "round " << round;
    }
}

}  // namespace
}  // namespace trevolo
