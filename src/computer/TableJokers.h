#pragma once
#include <vector>

#include "match/MatchState.h"

namespace trevolo {

// The table's jokers read once for many cards tried against them: the same answers as
// NormalePolicy::jokerColumnFor, while the state stays as it was when read.
class TableJokers {
  public:
    explicit TableJokers(const MatchState& state);

    // The first column whose joker the card wins back, or -1.
    int columnFor(int code) const;

  private:
    struct TableJoker {
        int column;
        const CardValue* card;
    };
    std::vector<TableJoker> jokers_;  // in column order, then in each column's order
};

}  // namespace trevolo
