#pragma once
#include "match/MatchState.h"

namespace trevolo {

// Plays a match state forward as the specified computer plays it in the scene, with no
// scene and no waits: every seat's choices are the Normale's, whatever its level.
class NormalePlayout {
  public:
    // The current seat's whole turn, from looking at the pile to the discard.
    static void playTurn(MatchState& state);
    // Whole turns until the deal ends or maxTurns have been played. The winner; -1 for none.
    static int playToEnd(MatchState& state, int maxTurns = 2000);
};

}  // namespace trevolo
