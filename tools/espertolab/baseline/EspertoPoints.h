#pragma once
// What the Esperto weighs in a points match ("Partita a 101"), where the cards left in hand
// when another seat goes out cost their points: the same choices as in a single deal, with
// the cost of being caught holding them added.
#include <vector>

#include "computer/Observation.h"

namespace trevolo::espertobase {

// The chance that another seat goes out before this one plays again, from how few cards
// the seats that have opened hold; 0 outside a points match.
double outRisk(const Observation& obs);
// What keeping these cards is expected to cost, in the policy's units (a dead card is 1):
// their points times the chance of being caught with them. 0 outside a points match, and
// before the opening, when the hand costs 100 whatever it holds.
double keptCost(const Observation& obs, const std::vector<int>& codes);
// An opened seat lays the melds it holds back once being caught with them is likely enough:
// held, they give the others nothing to use, but in a points match they cost their points.
bool layHeldMelds(const Observation& obs);

}  // namespace trevolo::espertobase
