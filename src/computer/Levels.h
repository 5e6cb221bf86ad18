#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "computer/LevelTurn.h"
#include "platform/Sequence.h"
#include "resources/LevelNames.h"

namespace trevolo {

class MgrGame;

// A computer level: its name and caption (resources/LevelNames.h) and what it chooses, a fresh
// object for each turn.
struct ComputerLevel {
    LevelName names;
    std::unique_ptr<LevelTurn> (*turn)();
};

// Every level, in the order of resources/LevelNames.h.
const std::array<ComputerLevel, kLevelCount>& computerLevels();
// The level with that name, or the first one.
const ComputerLevel& levelNamed(std::string_view name);
// "normale or esperto": the names, for a message that lists them.
std::string levelNamesText();

// The turn of a computer seat at the level the match state gives it.
Sequence levelTurn(MgrGame& mgr, int seat);

}  // namespace trevolo
