#pragma once
#include "rules/Trevolo.h"

namespace trevolo {

// The second try of the human's lay-down: every selected card in a meld, melds of any
// size at every step (the search proper keeps later melds to three cards while six or
// more cards remain, and so misses splits such as two runs of four and a set). The split
// with the most points; before the opening at least 40. Writes nothing into the cards.
Trevolo::MeldList findLayDownAnySize(const Trevolo::CardGroup& cs, bool isApertura);

}  // namespace trevolo
