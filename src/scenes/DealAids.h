#pragma once
// The player's ways back into a deal: taking back the moves of this turn ("Annulla") and a
// look at the table when the deal has ended ("Guarda il tavolo").
#include "platform/Node.h"

namespace trevolo {

class MgrGame;
class MgrMessage;
class DealKeeper;

// keeper, when given, writes the deal again after each move taken back.
void addDealAids(Node& root, MgrGame& mgrGame, MgrMessage& mgrMessage, DealKeeper* keeper);

}  // namespace trevolo
