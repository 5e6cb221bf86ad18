#pragma once
#include "platform/Sequence.h"

namespace trevolo {

class Giocatore;

// The turn of a computer level (an index of names/LevelNames.h).
Sequence (*turnOfLevel(int level))(Giocatore&);

}  // namespace trevolo
