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

bool isNatural(int rank, int suit) {
    return rank >= 1 && rank <= 13 && suit >= 0 && suit <= 3;
}

// The faces of a group of cards, and from them which naturals some meld could hold.
class Meldable {
  public:
    void add(int code) {
        const int rank = UtilGame::getRealValCard(code);
        const int suit = UtilGame::getSemeCard(code);
        if (rank == kJolly) {
            ++jokers_;
        } else if (!isNatural(rank, suit)) {
            outsideDecks_ = true;
        } else {
            ranksOf_[suit] |= 1u << rank;
            if (rank == 1)
                ranksOf_[suit] |= 1u << kHighAce;
            suitsOf_[rank] |= 1u << suit;
        }
    }
    // Once every card is added.
    void settle() {
        for (int suit = 0; suit < 4; ++suit) {
            inRuns_[suit] = inRuns(ranksOf_[suit], jokers_ > 0);
            // The ace held high holds the ace.
            if (inRuns_[suit] & (1u << kHighAce))
                inRuns_[suit] |= 1u << 1;
        }
    }
    bool outsideDecks() const { return outsideDecks_; }
    int jokers() const { return jokers_; }
    bool mayHold(int rank, int suit) const {
        if (!isNatural(rank, suit))
            return false;
        return kSuitsIn[suitsOf_[rank]] >= (jokers_ > 0 ? 2 : 3) ||
               ((inRuns_[suit] >> rank) & 1u) != 0;
    }

  private:
    unsigned ranksOf_[4] = {0, 0, 0, 0};
    unsigned suitsOf_[14] = {};  // bit s for suit s, by rank
    unsigned inRuns_[4] = {0, 0, 0, 0};
    int jokers_ = 0;
    bool outsideDecks_ = false;
};

}  // namespace

int meldPointsAtMost(const std::vector<int>& hand) {
    Meldable meldable;
    for (int code : hand)
        meldable.add(code);
    if (meldable.outsideDecks())
        return kNoBound;
    meldable.settle();
    int points = 0;
    for (int code : hand) {
        const int rank = UtilGame::getRealValCard(code);
        if (meldable.mayHold(rank, UtilGame::getSemeCard(code)))
            points += mostPointsOf(rank);
    }
    // A joker is in a meld only with naturals that are.
    return points == 0 ? 0 : points + meldable.jokers() * mostPointsOf(kJolly);
}

bool mayMeldWith(const std::vector<int>& hand, int code) {
    const int rank = UtilGame::getRealValCard(code);
    const int suit = UtilGame::getSemeCard(code);
    if (!isNatural(rank, suit))
        return true;
    Meldable meldable;
    for (int c : hand)
        meldable.add(c);
    meldable.add(code);
    if (meldable.outsideDecks())
        return true;
    meldable.settle();
    return meldable.mayHold(rank, suit);
}

}  // namespace trevolo
