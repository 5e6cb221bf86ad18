#pragma once
#include "computer/LevelTurn.h"

namespace trevolo {

// The specified computer ("Normale") for one turn: its choices come from NormalePolicy, and
// its attaches go in passes over the hand as it was at each pass's start, a pass after one
// that attached something; before the opening the cards that would fit are kept.
class NormaleTurn : public LevelTurn {
  public:
    std::unique_ptr<Thinking> takeOrDraw(const MatchState& state, int seat) override;
    std::optional<Move> nextJoker(const MatchState& state, int seat) override;
    std::optional<Move> layDown(const MatchState& state, int seat) override;
    std::optional<Move> nextAttach(const MatchState& state, int seat) override;
    std::unique_ptr<Thinking> discard(const MatchState& state, int seat) override;

  private:
    void startPass(const SeatState& me);

    bool jokersStarted_ = false;
    std::vector<int> jokerCandidates_;
    std::size_t nextCandidate_ = 0;

    bool attachStarted_ = false;
    bool attachDone_ = false;
    bool justAttached_ = false;
    bool attachedThisPass_ = false;
    std::vector<int> pass_;
    std::size_t nextInPass_ = 0;
    std::vector<int> keep_;
};

}  // namespace trevolo
