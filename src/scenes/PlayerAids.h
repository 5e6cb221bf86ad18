#pragma once
// What a player expects beyond the rules, added to the scenes beside the specified objects:
// the rules screen, the statistics screen, the fast deal, the hint, the points of a
// selection and the line that says who won.
#include "platform/Node.h"

namespace trevolo {

class MgrGame;

// The labels, and with `buttons` the "?" and hint buttons, of the game scene.
void addGameAids(Node& root, MgrGame& mgrGame, bool buttons);
// The rules, statistics and fast-deal buttons of the menu.
void addMenuAids(Node& root);

}  // namespace trevolo
