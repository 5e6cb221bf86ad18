#include "rules/MeldBound.h"

#include <algorithm>
#include <limits>

#include "cards/Card.h"
#include "cards/UtilGame.h"

namespace trevolo {

namespace {

constexpr int kJolly = Card::VAL_JOLLY;
// The ace's second place, above the king.
constexpr int kHighAce = 14;

// For a card outside the decks.
constexpr int kNoBound = std::numeric_limits<int>::max();

// The number of suits in a set of suits (bit s for suit s).
constexpr int kSuitsIn[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// What one card adds to a meld at most: a set of aces counts 11 a card, a face 10.
int mostPointsOf(int rank) {
    return rank == 1 || rank == kJolly ? 11 : std::min(rank, 10);
}

// The ranks of one suit that a meld could hold, from the ranks of the suit held (bit r for
// rank r, the ace at both ends).
unsigned inRuns(unsigned ranks, bool joker) {
    if (joker)
        return ranks & ((ranks >> 1) | (ranks >> 2) | (ranks << 1) | (ranks << 2));
    const unsigned starts = ranks & (ranks >> 1) & (ranks >> 2);
    return starts | (starts << 1) | (starts << 2);
}

}  // namespace

int meldPointsAtMost(const std::vector<int>& hand) {
    unsigned ranksOf[4] = {0, 0, 0, 0};
    unsigned suitsOf[14] = {};  // bit s for suit s, by rank
    int jokers = 0;
    for (int code : hand) {
        const int rank = UtilGame::getRealValCard(code);
        if (rank == kJolly) {
            ++jokers;
            continue;
        }
        const int suit = UtilGame::getSemeCard(code);
        if (rank < 1 || rank > 13 || suit < 0 || suit > 3)
            return kNoBound;
        ranksOf[suit] |= 1u << rank;
        if (rank == 1)
            ranksOf[suit] |= 1u << kHighAce;
        suitsOf[rank] |= 1u << suit;
    }
    unsigned meldable[4];
    for (int suit = 0; suit < 4; ++suit) {
        meldable[suit] = inRuns(ranksOf[suit], jokers > 0);
        if (meldable[suit] & (1u << kHighAce))
            meldable[suit] |= 1u << 1;
    }
    const int suitsForASet = jokers > 0 ? 2 : 3;
    int points = 0;
    for (int code : hand) {
        const int rank = UtilGame::getRealValCard(code);
        if (rank < 1 || rank > 13)
            continue;
        if (kSuitsIn[suitsOf[rank]] >= suitsForASet ||
            ((meldable[UtilGame::getSemeCard(code)] >> rank) & 1u) != 0)
            points += mostPointsOf(rank);
    }
    // A joker is in a meld only with naturals that are.
    return points == 0 ? 0 : points + jokers * mostPointsOf(kJolly);
}

}  // namespace trevolo
