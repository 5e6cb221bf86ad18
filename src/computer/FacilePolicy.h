#pragma once
// The choices of the "Facile" computer, for beginners, each a function of what its seat may
// know. It plays as a newcomer does: it lays every meld as soon as it can and attaches every
// card that fits, never throws a joker, but always draws from the stock (the discard pile is
// left alone), never wins a table joker back, and sees a run only in cards side by side.
#include <vector>

#include "computer/Observation.h"

namespace trevolo::facile {

// Melds to lay now (card codes), each in rank order; before the opening, only 40 points.
std::vector<std::vector<int>> meldsToLay(const Observation& obs);
// A hand card that fits a table meld, to attach now, or -1.
int cardToAttach(const Observation& obs);
// The card that ends the turn: the one with the fewest neighbours in the hand, the higher of
// two alike; never a joker nor the card taken from the pile this turn while another is left.
int cardToDiscard(const Observation& obs);

}  // namespace trevolo::facile
