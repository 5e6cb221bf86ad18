#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/Card.h"
#include "rules/CardValue.h"

namespace trevolo {

// The combination search over one set of cards, held as bit sets over the cards in rank
// order. It returns what the exhaustive generate-and-split search returns, but lists each
// size's melds once (in the order the generator of coherent groups would list them),
// remembers the split of every remainder, first asks whether a remainder splits at all
// (branching only on the meld that holds its lowest card), and judges without writing
// into the cards.
class MeldSearch {
  public:
    using Mask = std::uint64_t;
    static constexpr int MAX_CARDS = 64;

    struct Meld {
        Mask cards = 0;
        int points = 0;
        int size = 0;
    };
    struct Split {
        int points = 0;  // 0: none
        std::vector<Mask> melds;
        Mask left = 0;            // greedy only: the cards the melds did not take
        bool leftSorted = false;  // left in rank order, else in the input's order
    };

    // At most MAX_CARDS cards, distinct by identity.
    explicit MeldSearch(const std::vector<Card*>& cards);
    // Cards given by their codes, none placed by the rules; groups come back as codes.
    explicit MeldSearch(const std::vector<int>& codes);

    int size() const { return int(facts_.size()); }
    Mask all() const { return all_; }
    // The cards of group found here by identity.
    Mask maskOf(const std::vector<Card*>& group) const;
    std::vector<Card*> inRankOrder(Mask group) const;
    std::vector<Card*> inInputOrder(Mask group) const;
    // For a search made from codes.
    std::vector<int> codesInRankOrder(Mask group) const;

    // The first-meld size of the exact and of the greedy split (one generator pass each).
    Split exactFirst(int size);
    Split greedyFirst(int size);
    // A complete split of rest (at least three cards), 3-card melds while six or more remain.
    int exactRest(Mask rest);
    std::vector<Mask> exactMelds(Mask rest) const;
    // The greedy split of rest: at each step the first candidate that is a meld.
    Split greedyRest(Mask rest);

    // Every coherent group of size cards, in generator order.
    std::vector<Mask> coherentGroups(int size) const;
    // Points of the group in the order given, written nowhere.
    static int judgeGroup(const std::vector<Card*>& group);
    static int judgeGroup(const std::vector<CardValue>& group);
    // Points of the column with the card added, sorted by rank as the table sorts them.
    static int judgeWith(const std::vector<CardValue>& column, int code);

  private:
    struct Facts {
        int valore;
        int seme;
        int dorso;
        int valoreOrdFreez;
        int ordRank;
    };
    struct Step {
        int points = 0;
        Mask first = 0;
    };
    // Results remembered by card set: open addressing, grown at half load; never the empty set.
    class Memo {
      public:
        const Step* find(Mask key) const;
        void put(Mask key, Step value);

      private:
        std::size_t slot(Mask key) const;
        // Most searches remember a few dozen splits; a table grows as it fills.
        static constexpr std::size_t kFirstSize = 64;
        std::vector<Mask> keys_;
        std::vector<Step> values_;
        std::size_t used_ = 0;
    };

    static Facts factsOf(const CardValue& v);
    static int judgeFacts(const Facts* facts, std::size_t n);
    // judgeWith past its quick refusals: the column and the card sorted and judged (at
    // most MAX_CARDS cards).
    static int judgeSortedWith(const std::vector<CardValue>& column, int code);
    // Puts the next card of the input in rank order among those before it.
    void putInRankOrder(const Facts& f, int pos);
    int judge(Mask group) const;
    // Lists every meld once, by size and lowest card.
    void findMelds();
    // The melds of size cards within a set, in generator order, until visit says stop.
    template <class Visit>
    bool forEachMeld(int size, Mask within, Visit&& visit);
    // The melds of size cards whose lowest card is lowest, within a set, in generator order.
    template <class Visit>
    bool forEachMeldFrom(int size, int lowest, Mask within, Visit&& visit);
    int greedyPoints(Mask rest);
    // Yes-or-no answers remembered by card set: a table indexed by the set itself for the
    // hand sizes a game has, a Memo beyond them.
    class Answers {
      public:
        // The answer for rest, or none yet.
        std::optional<bool> find(Mask rest, int cards);
        void put(Mask rest, bool answer);

      private:
        static constexpr int kMaxDenseCards = 22;
        std::vector<std::uint8_t> dense_;  // 0: none yet, 1: no, 2: yes
        bool denseTried_ = false;
        Memo sparse_;
    };
    // Whether rest (n cards, three or more) splits completely, whatever the order of its
    // melds; whether it splits into 3-card melds alone.
    bool canSplit(Mask rest, int n);
    bool inThrees(Mask rest);

    std::vector<Card*> cards_;   // rank order; empty for a search made from codes
    std::vector<int> codes_;     // rank order; empty for a search made from cards
    std::vector<int> inputPos_;  // position of each in the input
    std::vector<Facts> facts_;
    Mask all_ = 0;
    // Every meld, by size, then lowest card, then generator order; where each run begins.
    std::vector<Meld> melds_;
    std::vector<int> runStart_;  // [size * (cards + 1) + lowest card]
    bool meldsFound_ = false;
    Memo exactMemo_;
    Memo greedyMemo_;
    Answers canSplitMemo_;
    Answers inThreesMemo_;
    // The cards some meld holds: a set with any other card cannot split.
    Mask coverable_ = 0;
    // By size, the cards that are the lowest of some meld of that size.
    static constexpr int kMaxMeldSize = 13;
    Mask lowestOf_[kMaxMeldSize + 1] = {};
};

}  // namespace trevolo
