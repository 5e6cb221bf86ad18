#pragma once
#include "computer/LevelTurn.h"

namespace trevolo {

// The "Facile" computer for one turn: the beginner's choices of computer/FacilePolicy.h
// over a fresh observation of the seat, each made at once.
class FacileTurn : public LevelTurn {
  public:
    std::unique_ptr<Thinking> takeOrDraw(const MatchState& state, int seat) override;
    std::optional<Move> nextJoker(const MatchState& state, int seat) override;
    std::optional<Move> layDown(const MatchState& state, int seat) override;
    std::optional<Move> nextAttach(const MatchState& state, int seat) override;
    std::unique_ptr<Thinking> discard(const MatchState& state, int seat) override;

  private:
    int attaches_ = 0;
};

}  // namespace trevolo
