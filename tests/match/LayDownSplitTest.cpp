/*
 * Runs findLayDownAnySize over a table of selections and compares the melds it returns, in order,
 * with the listed ones. Each row's codes become Card objects, the search gets pointers to them,
 * and its result is turned back into codes for the comparison. An empty expected list stands for a
 * selection that cannot be laid down as a whole.
 */
#include <gtest/gtest.h>

#include <deque>

#include "cards/UtilGame.h"
#include "match/LayDownSplit.h"

namespace trevolo {
namespace {

struct Case {
    const char* what;
    std::vector<int> codes;
    // When set, a full split can still be refused: the fifth row splits into 10 + 10 + 8 = 28
    // points and must give no melds.
    bool isApertura;
    std::vector<std::vector<int>> melds;  // codes, in the search's order, each in rank order
};

TEST(LayDownAnySize, SplitsEverySelectedCardIntoMelds) {
    const Case cases[] = {
        {"three runs of four",
         {16, 17, 18, 19, 34, 35, 36, 37, 41, 42, 43, 44},
         true,
         {{41, 42, 43, 44}, {16, 17, 18, 19}, {34, 35, 36, 37}}},
        {"equal points: the smallest first meld that completes the split wins",
         {2, 3, 4, 5, 6, 15, 16, 17, 18, 28, 29, 30, 31},
         false,
         {{2, 15, 28}, {16, 17, 18}, {29, 30, 31}, {3, 4, 5, 6}}},
        {"later melds smallest first: the hearts of four before the spades of five",
         {58, 59, 60, 7, 73, 74, 21, 22, 23, 90, 91, 38, 39},
         true,
         {{58, 59, 60, 7}, {90, 91, 38, 39}, {73, 74, 21, 22, 23}}},
        {"the joker stays in the meld of the first complete split",
         {64, 11, 66, 13, 71, 84, 4, 43, 34, 89, 90, 91, 54},
         true,
         {{4, 71, 84, 43}, {34, 89, 90, 91}, {64, 11, 66, 13, 54}}},
        {"two runs of four and a set of four, 28 points before the opening",
         {1, 2, 3, 4, 14, 15, 16, 17, 28, 41, 56, 69},
         true,
         {}},
        {"a card left over", {16, 17, 18, 19, 34, 35, 36, 37, 41, 42, 43, 44, 1}, false, {}},
        {"two copies of one card cannot share a meld", {5, 59, 6, 7}, false, {}},
        {"too few cards", {5, 6}, false, {}},
    };
    for (const Case& c : cases) {
        // A deque leaves its elements in place while it grows at the end, so the pointers kept in
        // selection stay valid; a growing vector would move the cards.
        std::deque<Card> cards;
        Trevolo::CardGroup selection;
        for (int code : c.codes)
            selection.push_back(&cards.emplace_back(Card::fromCode(code)));
        const Trevolo::MeldList melds = findLayDownAnySize(selection, c.isApertura);
        std::vector<std::vector<int>> got;
        for (const auto& meld : melds) {
            got.emplace_back();
            for (const Card* card : meld)
                got.back().push_back(UtilGame::getCodeCard(card->valore, card->seme, card->dorso));
        }
        EXPECT_EQ(got, c.melds) << c.what;
    }
}

}  // namespace
}  // namespace trevolo
