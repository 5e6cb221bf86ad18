#pragma once
#include "computer/Observation.h"

namespace trevolo {

class MgrGame;

// What the seat may know of the match the scene is playing now.
Observation observeMatch(MgrGame& mgr, int seat);

}  // namespace trevolo
