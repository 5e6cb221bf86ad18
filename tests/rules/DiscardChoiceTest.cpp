// The computer's discard: the lowest score, the earlier card among equals.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace trevolo
