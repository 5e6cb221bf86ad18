// Temporary: the lay-down and attach routines need the rules library.
#include "match/MgrGame.h"

namespace trevolo {
void MgrGame::clickTable() {}
Sequence MgrGame::clickTableCore() { co_return; }
void MgrGame::clickAppoggio(int) {}
Sequence MgrGame::clickAppoggioCore(int) { co_return; }
void MgrGame::getJolly(std::vector<Card*>&, Card*, int, int) {}
Sequence MgrGame::getJollyCore(std::vector<Card*>&, Card*, int, int) { co_return; }
}  // namespace trevolo
