#pragma once
#include "computer/LevelTurn.h"
#include "match/MatchState.h"

namespace trevolo {

// A computer seat's whole turn on a plain state, with no scene and no waits: the same steps
// in the same order as the scene's turn (computer/ComputerTurn.h), each move the level
// answers made with the rules of play.
class Playout {
  public:
    // The current seat's turn at the level's choices.
    static void playTurn(MatchState& state, LevelTurn& level);
    // Whole turns, each seat at the level its state gives it, until the deal ends or
    // maxTurns have been played. The winner; -1 for none.
    static int playToEnd(MatchState& state, int maxTurns = 2000);
};

}  // namespace trevolo
