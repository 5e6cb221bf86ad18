#pragma once
#include "rules/Trevolo.h"

namespace trevolo {

// The second try of the human's lay-down: the same exact split as `findCombinaziona`
// (first-meld sizes upward, each size's first complete split, the most points, before the
// opening at least 40), except that every later meld may have any size: the search proper
// keeps later melds to three cards while six or more cards remain, and so misses splits
// such as two runs of four and a set. Writes nothing into the cards.
Trevolo::MeldList findLayDownAnySize(const Trevolo::CardGroup& cs, bool isApertura);

}  // namespace trevolo
