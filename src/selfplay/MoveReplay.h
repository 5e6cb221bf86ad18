#pragma once
#include <cstddef>
#include <string>

#include "match/MatchState.h"

namespace trevolo {

class MgrGame;

// Equal but for the order of the hands and the cards still landing in them; dealing is
// over only once the next deal starts, so it is not compared.
bool sameMatch(const MatchState& a, const MatchState& b);

// Follows a deal on a copy of its first turn's state, making the scene's moves on it with
// the rules of play alone: each move must be allowed there, and at every turn's start the
// copy must be the scene's record. The human's hand is sorted by a preference the rules do
// not know, so hands are compared as sets of cards.
class MoveReplay {
  public:
    // The deal's first turn begins.
    void start(const MgrGame& mgr);
    // A turn begins or the deal ends: the moves made since are played on the copy. What went
    // wrong, or empty.
    std::string follow(const MgrGame& mgr);
    // Moves of the human's seat played so far, over every deal.
    long humanMoves() const { return humanMoves_; }
    long moves() const { return moves_; }

  private:
    MatchState replay_;
    std::size_t next_ = 0;
    bool following_ = false;
    long humanMoves_ = 0;
    long moves_ = 0;
};

}  // namespace trevolo
