#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "cards/Card.h"
#include "players/Giocatore.h"

namespace trevolo {

namespace {

struct Discard {
    const char* name;
    std::vector<int> hand;  // card codes, in hand order
    std::vector<int> keep;
    int expected;  // index in the hand of the card that is selected
};

// Test names in CTest show the case's name, not its bytes.
void PrintTo(const Discard& c, std::ostream* os) {
    *os << c.name;
}

Card fromCode(int code) {
    return Card::fromCode(code);
}

class DiscardChoiceTest : public ::testing::TestWithParam<Discard> {};

TEST_P(DiscardChoiceTest, SelectsExactlyTheLowestScoringCard) {
    const Discard& d = GetParam();
    std::vector<Card> handCards, keepCards;
    for (int c : d.hand)
        handCards.push_back(fromCode(c));
    for (int c : d.keep)
        keepCards.push_back(fromCode(c));
    std::vector<Card*> cs, ctGood;
    for (Card& c : handCards)
        cs.push_back(&c);
    for (Card& c : keepCards)
        ctGood.push_back(&c);

    Giocatore seat;
    seat.findDiscardCard(cs, ctGood);
    for (std::size_t i = 0; i < handCards.size(); ++i)
        EXPECT_EQ(handCards[i].isSelect(), int(i) == d.expected) << "card " << i;
}

// Suit codes: clubs 0, spades 1, hearts 2, diamonds 3; code = suit * 13 + rank, + 54 for
// the second deck; jokers 53, 54, 107, 108.
INSTANTIATE_TEST_SUITE_P(
    Scores, DiscardChoiceTest,
    ::testing::Values(
        // 3♥ 23, 3♠ 18, 5♥ 10, K♣ 13.
        Discard{"isolated_low_card", {29, 16, 31, 13}, {}, 2},
        // Each 7♦ scores 7 + 5 - 30 = -18 against the 2♣'s 2.
        Discard{"first_of_twins", {46, 100, 2}, {}, 0},
        // Two sixes of different suits score 21 each: the earlier goes.
        Discard{"tie_goes_to_hand_order", {6, 45}, {}, 0},
        // A kept 2♣ of the second deck protects the 2♣ of the first.
        Discard{"kept_card_protects_its_twin", {2, 42, 35}, {56}, 1},
        Discard{"only_jokers", {53, 54, 107}, {}, 0},
        // K♣ 13 against the 5♠ twins at -20.
        Discard{"negative_scores_compare", {13, 18, 72}, {}, 1},
        // The 2♥ has five set partners but counts four: 72, below
        // the kept 3♥ twins' 83 (with five it would be 87).
        Discard{
            "set_partners_count_up_to_four", {41, 95, 82, 69, 15, 2, 83, 29}, {2, 15, 29, 41}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace trevolo
