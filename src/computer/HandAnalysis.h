#pragma once
// The Esperto's view of a hand: its cards and the table's as rule cards of its own (never
// the scene's), every meld the hand holds, the split of the hand that leaves the least
// dead weight, and whether the hand can go out this turn.
#include <array>
#include <cstdint>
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

    // The columns and the places of every card, kept to be put back after trying moves out
    // on these same cards.
    class Saved {
      public:
        explicit Saved(const Board& board);
        void restore(Board& board) const;

      private:
        struct Places {
            int valoreOrd, mySemeOrder, valoreOrdFreez, mySemeOrderFreez;
            bool isJollyTris;
        };
        std::vector<std::vector<Card*>> columns_;
        std::vector<Places> places_;
        std::array<std::int8_t, 110> fit_{};
        std::array<std::int8_t, 110> joker_{};
    };

  private:
    // Cards in blocks that never move once made, so that a block holds many and a question
    // allocates seldom.
    static constexpr std::size_t kBlock = 64;
    std::vector<std::vector<Card>> pool_;
    // What firstFit and replacesJoker answered for each card code since the columns last
    // changed; kUnknown before they are asked.
    static constexpr std::int8_t kUnknown = -3;
    mutable std::array<std::int8_t, 110> fit_{};
    mutable std::array<std::int8_t, 110> joker_{};
    mutable std::vector<Card*> scratch_;
    void forget() const;
    friend class Saved;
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
// The same, given the melds of every card but the last (fewer than kMaxHand cards).
std::vector<Meld> findMeldsAdding(const std::vector<Card*>& cards,
                                  const std::vector<Meld>& without);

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
std::optional<GoOut> findGoOut(const Observation& obs, Board& board, const std::vector<Card*>& hand,
                               std::vector<Meld> melds);

}  // namespace trevolo::esperto
