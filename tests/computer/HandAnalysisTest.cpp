#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "TurnTable.h"
#include "computer/HandAnalysis.h"

namespace trevolo::test {

namespace {

bool sameMelds(const std::vector<esperto::Meld>& a, const std::vector<esperto::Meld>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].cards != b[i].cards || a[i].points != b[i].points || a[i].jokers != b[i].jokers)
            return false;
    }
    return true;
}

// Hands with many melds to find: cards from two suits and a few ranks, twins and jokers.
std::vector<int> randomHand(std::mt19937& rng) {
    std::uniform_int_distribution<int> size(3, 14);
    std::uniform_int_distribution<int> rank(1, 13);
    std::uniform_int_distribution<int> coin(0, 7);
    const int suitA = coin(rng) % 4;
    const int suitB = coin(rng) % 4;
    std::vector<int> hand;
    const int n = size(rng);
    while (int(hand.size()) < n) {
        const int roll = coin(rng);
        if (roll == 0) {
            hand.push_back(kJoker);
            continue;
        }
        const int suit = roll < 4 ? suitA : roll < 7 ? suitB : coin(rng) % 4;
        hand.push_back(code(rank(rng), suit, coin(rng) % 2));
    }
    return hand;
}

}  // namespace

// The melds holding the hand's last card, found from that card alone, are those of the whole
// search that hold it.
TEST(EspertoHand, MeldsHoldingTheLastCardAreTheWholeSearchsThatHoldIt) {
    std::mt19937 rng(20270104);
    for (int round = 0; round < 3000; ++round) {
        Observation obs;
        obs.hand = randomHand(rng);
        esperto::Board board(obs);
        const esperto::Mask last = esperto::Mask(1) << (board.hand.size() - 1);
        std::vector<esperto::Meld> expected;
        for (const esperto::Meld& m : esperto::findMelds(board.hand)) {
            if (m.cards & last)
                expected.push_back(m);
        }
        ASSERT_TRUE(sameMelds(esperto::meldsHoldingLast(board.hand), expected))
            << "round " << round;
    }
}

// The bound read from ranks and suits never says no where the search finds a meld, and says
// no often enough to be worth asking.
TEST(EspertoHand, NoMeldChanceMeansNoMeldHoldsTheCard) {
    std::mt19937 rng(20270105);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        Observation obs;
        obs.hand = randomHand(rng);
        esperto::Board board(obs);
        std::vector<Card*> others(board.hand.begin(), board.hand.end() - 1);
        const bool may = esperto::mayMeldWith(others, *board.hand.back());
        refused += may ? 0 : 1;
        if (!may) {
            ASSERT_TRUE(esperto::meldsHoldingLast(board.hand).empty()) << "round " << round;
        }
    }
    EXPECT_GT(refused, 300);
}

// The hand's ranks and suits read once answer as reading the cards for each card asked.
TEST(EspertoHand, FacesReadOnceAnswerAsTheCards) {
    std::mt19937 rng(20270106);
    std::vector<int> asked = {kJoker};
    for (int rank = 1; rank <= 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit)
            asked.push_back(code(rank, suit));
    }
    for (int round = 0; round < 500; ++round) {
        Observation obs;
        obs.hand = randomHand(rng);
        obs.hand.insert(obs.hand.end(), asked.begin(), asked.end());
        esperto::Board board(obs);
        const std::size_t n = board.hand.size() - asked.size();
        const std::vector<Card*> cards(board.hand.begin(), board.hand.begin() + long(n));
        const esperto::HandFaces faces(cards);
        for (std::size_t k = n; k < board.hand.size(); ++k) {
            const Card& card = *board.hand[k];
            ASSERT_EQ(faces.near(card), esperto::nearAny(card, cards))
                << "round " << round << " card " << asked[k - n];
            ASSERT_EQ(faces.mayMeldWith(card), esperto::mayMeldWith(cards, card))
                << "round " << round << " card " << asked[k - n];
        }
    }
}

}  // namespace trevolo::test
