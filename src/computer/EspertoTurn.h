#pragma once
#include "computer/LevelTurn.h"

namespace trevolo {

// The "Esperto" computer for one turn: each choice asked of its policy
// (computer/EspertoPolicy.h) over a fresh observation of the seat, the two that weigh every
// card spread over frames.
class EspertoTurn : public LevelTurn {
  public:
    std::unique_ptr<Thinking> takeOrDraw(const MatchState& state, int seat) override;
    std::optional<Move> nextJoker(const MatchState& state, int seat) override;
    std::optional<Move> layDown(const MatchState& state, int seat) override;
    std::optional<Move> nextAttach(const MatchState& state, int seat) override;
    std::unique_ptr<Thinking> discard(const MatchState& state, int seat) override;

  private:
    bool giftsAsked_ = false;
    std::vector<int> gifts_;
    std::size_t nextGift_ = 0;
    int attaches_ = 0;
};

}  // namespace trevolo
