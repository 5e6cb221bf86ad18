#pragma once
// The Esperto's view of a hand: its cards and the table's as rule cards of its own (never
// the scene's), every meld the hand holds, the split of the hand that leaves the least
// dead weight, and whether the hand can go out this turn.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/Card.h"
#include "computer/Observation.h"

namespace trevolo::esperto {

using Mask = std::uint32_t;
// Hands larger than this are judged on their first cards only (never seen in play).
constexpr int kMaxHand = 32;

// Rule cards for one question: the hand's and the table's, with the places the table gave
// its jokers and aces. Asking writes into these copies only.
class Board {
  public:
    explicit Board(const Observation& obs);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    Card* make(int code);
    std::vector<Card*> hand;
    std::vector<std::vector<Card*>> columns;

    // The first column the card fits, or -1 (the column walk of the computer's attach).
    int firstFit(Card* c) const;
    bool replacesJoker(const Card* c) const;
    // Carries out an attach or a lay-down on these copies, as the match does.
    void attach(int column, Card* c);
    void layColumn(std::vector<Card*> meld);

    // Moves tried out on these same cards: while it lives, every attach and lay-down is
    // noted, and at its end the columns and the places of every card are put back.
    class Trial {
      public:
        explicit Trial(Board& board);
        ~Trial();
        Trial(const Trial&) = delete;
        Trial& operator=(const Trial&) = delete;

      private:
        Board& board_;
        std::size_t columns_;
        std::size_t places_;
        std::size_t laid_;
        std::array<int, 110> fit_{};
        std::array<int, 110> pending_{};
        std::array<int, 110> joker_{};
    };

  private:
    // Cards in blocks that never move once made, so that a block holds many and a question
    // allocates seldom.
    static constexpr std::size_t kBlock = 64;
    std::vector<std::vector<Card>> pool_;
    // What firstFit and replacesJoker answered for each card code since the columns last
    // changed; kUnknown before they are asked.
    static constexpr int kUnknown = -3;
    mutable std::array<int, 110> fit_{};
    mutable std::array<int, 110> joker_{};
    // A column changed since fit_ was found, to be tried again, or -1.
    mutable std::array<int, 110> pending_{};
    mutable std::vector<Card*> scratch_;
    // The columns in rank order, made when first needed after they change.
    mutable std::vector<std::vector<Card*>> sorted_;
    mutable bool sortedKnown_ = false;
    void forget() const;
    void columnChanged(int column) const;
    bool fitsColumn(int k, Card* c) const;
    // What open trials need to put back: columns as they were, cards' places as they were.
    struct Places {
        Card* card;
        int valoreOrd, mySemeOrder, valoreOrdFreez, mySemeOrderFreez;
        bool isJollyTris;
    };
    void note(const std::vector<Card*>& cards);
    int trials_ = 0;
    std::vector<std::pair<int, std::vector<Card*>>> oldColumns_;
    std::vector<Places> oldPlaces_;
};

int codeOf(const Card& c);
// Points of the group in rank order, or 0; nothing is written.
int meldPoints(std::vector<Card*> group);

struct Meld {
    Mask cards = 0;
    int points = 0;
    int jokers = 0;
};
// Every meld among the cards (at most kMaxHand), in the order of their card sets.
std::vector<Meld> findMelds(const std::vector<Card*>& cards);
// Whether the card stands in the one gap that the meld's joker fills in a run. Such a meld
// of a hand is none of the hand with the card: findMelds fills gaps only where the hand has
// none of the rank, so the melds of a hand with one card more are those of the hand without
// these, and then those holding the card.
bool gapFilledBy(const Meld& meld, const std::vector<Card*>& cards, const Card& card);

// Card codes met so far: a flag for each code of the decks, a list for any other.
class CodeSet {
  public:
    // Whether the code is new.
    bool insert(int code);
    bool contains(int code) const;

  private:
    static constexpr int kFlags = 128;
    std::array<bool, kFlags> in_{};
    std::vector<int> others_;
};

// How many copies of each card the seat has not seen anywhere: [rank 1..13][suit 0..3],
// jokers apart.
struct Unseen {
    std::array<std::array<int, 4>, 14> cards{};
    int jokers = 0;
    int at(int rank, int suit) const;
};
Unseen unseenBy(const Observation& obs);

// The hand's split: its melds and its dead cards, and what the dead cards cost.
struct Split {
    double cost = 0;
    std::vector<int> melds;  // indices into the meld list
    Mask dead = 0;
};

struct Weights {
    bool opened = false;
    const Board* board = nullptr;
};

// Whether some meld of the cards and the card could hold the card, told from ranks and
// suits alone: false means none does.
bool mayMeldWith(const std::vector<Card*>& cards, const Card& card);
// Whether the card shares a rank with one of the cards or stands within two of one in its
// suit (or eleven or more away: the ace also stands above the king).
bool nearAny(const Card& card, const std::vector<Card*>& cards);

// The ranks and suits of some cards, read once for the same questions asked of every card
// not seen yet. The cards must outlive it.
class HandFaces {
  public:
    HandFaces() = default;
    explicit HandFaces(const std::vector<Card*>& cards);
    bool near(const Card& card) const;
    bool mayMeldWith(const Card& card) const;

  private:
    const std::vector<Card*>* cards_ = nullptr;
    // Only jokers and naturals of rank 1..13 in suits 0..3; else the cards are read again.
    bool plain_ = true;
    int jokers_ = 0;
    std::array<std::uint16_t, 4> suitRanks_{};  // bit r: a natural of rank r in the suit
    std::array<std::uint8_t, 14> rankSuits_{};  // bit s: a natural of the rank in suit s
};
// The melds holding the last of the cards (written into out, whose room is kept).
std::vector<Meld> meldsHoldingLast(const std::vector<Card*>& cards);
void meldsHoldingLast(const std::vector<Card*>& cards, std::vector<Meld>& out);

// What the dead cards of the best split of these cards weigh, and of these cards with one
// more (at the next index: its weight and the melds holding it given), without a split
// search of their own.
class SplitCosts {
  public:
    SplitCosts(const std::vector<Card*>& cards, const std::vector<Meld>& melds,
               const Weights& weights);
    ~SplitCosts();
    SplitCosts(const SplitCosts&) = delete;
    SplitCosts& operator=(const SplitCosts&) = delete;

    double cost() const { return cost_; }
    double with(double weight, const std::vector<Meld>& holding) const;

  private:
    struct Work;
    std::unique_ptr<Work> work_;
    int n_ = 0;
    Mask all_ = 0;
    double cost_ = 0;
};

// What the card weighs when it is in no meld.
double deadWeight(Card* c, const Weights& weights);

// The split of the cards whose dead cards weigh least: a lone card weighs 1, less when it
// fits the table (nothing once the seat has opened) or, before the opening, when it would win
// a table joker back; a joker little.
Split bestSplit(const std::vector<Card*>& cards, const std::vector<Meld>& melds,
                const Weights& weights);

// Whether melds among the cards make the opening's 40 points with a card left over.
bool canOpen(const std::vector<Card*>& cards);
bool canOpen(const std::vector<Card*>& cards, const std::vector<Meld>& melds);
// Sets of disjoint melds (indices into melds) among n cards that make the opening and leave
// a card over, none grown past the points it needs; at most limit of them.
std::vector<std::vector<int>> openings(const std::vector<Meld>& melds, int n, int limit);

// A way to empty the hand this turn: lay these melds, attach these cards in this order,
// discard this one.
struct GoOut {
    std::vector<std::vector<int>> melds;
    std::vector<int> attaches;
    int discard = 0;
};
std::optional<GoOut> findGoOut(const Observation& obs);
// The same over these cards of the board, in this order, whose melds are these, with the
// board's columns for the table; the board is as it was afterwards.
// With fits, what each card can put on the table this turn, as attachesInTurn finds it.
std::optional<GoOut> findGoOut(const Observation& obs, Board& board, const std::vector<Card*>& hand,
                               std::vector<Meld> melds, const std::vector<bool>* fits = nullptr);

// What the hand's cards can put on the table this turn, one attach making room for the next,
// as the go-out search tries them; and for each extra card, whether it fits at some point of
// that, were it the hand's last card. When it never does, the hand with it attaches the same
// cards and not it.
struct TurnAttaches {
    std::vector<bool> fits;
    std::vector<bool> extraMayFit;
};
TurnAttaches attachesInTurn(Board& board, const std::vector<Card*>& hand,
                            const std::vector<Card*>& extras);

}  // namespace trevolo::esperto
