#pragma once
#include <vector>

#include "computer/Observation.h"
#include "match/MatchState.h"
#include "match/PileEvent.h"

namespace trevolo {

class MgrGame;

// What the seat may know of a match: its own part of the state, the public parts, and the
// pile's history. The stock's order and the other hands are left out.
Observation observe(const MatchState& state, int seat, const std::vector<PileEvent>& history);
// The same with the pile's history the state holds.
Observation observe(const MatchState& state, int seat);
// The same of the match the scene is playing now.
Observation observeMatch(const MgrGame& mgr, int seat);

}  // namespace trevolo
