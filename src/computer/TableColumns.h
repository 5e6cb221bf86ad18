#pragma once
#include <cstdint>

#include "match/MatchState.h"

namespace trevolo {

// The table's columns indexed by the rank and the suit of each one's first natural card,
// read once for many cards: the same answers as MatchMoves::columnFor, while the state stays
// as it was when read. A natural card that shares neither with a column's first natural
// cannot join it, which is how most cards tried are refused; the others are judged.
class TableColumns {
  public:
    explicit TableColumns(const MatchState& state);

    // The first column the card fits, or -1.
    int attachColumnFor(int code) const;

  private:
    using Columns = std::uint64_t;  // bit k for column k

    const MatchState& state_;
    bool indexed_ = true;  // false for a table of more columns than a set holds
    Columns bySuit_[4] = {0, 0, 0, 0};
    Columns byRank_[14] = {};
    Columns always_ = 0;  // no natural card to refuse by
};

}  // namespace trevolo
