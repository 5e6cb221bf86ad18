#pragma once
#include "computer/LevelTurn.h"

namespace trevolo::espertobase {

// The frozen Esperto's turn, asked in the order every level's turn is (computer/Playout.h).
// It thinks in one go: the lab has no frames to spread over.
class BaselineTurn : public LevelTurn {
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

}  // namespace trevolo::espertobase
