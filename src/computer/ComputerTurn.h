#pragma once
#include <memory>

#include "computer/LevelTurn.h"
#include "platform/Sequence.h"

namespace trevolo {

class MgrGame;

// A computer seat's whole turn in the scene, the same for every level: look at the discard
// pile, draw, win back jokers, lay melds, attach, discard. The level answers each step with
// a move; the turn plays it through the match manager and spaces the steps with the fixed
// waits that let the human follow each move.
Sequence computerTurn(MgrGame& mgr, int seat, std::unique_ptr<LevelTurn> level);

}  // namespace trevolo
