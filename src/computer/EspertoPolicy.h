#pragma once
// The choices of the "Esperto" computer, each a function of what its seat may know. It keeps
// its melds in hand until it can go out (so the others have nothing to attach to and no
// joker to win back), opens with as little as the 40 points need, takes the discard only
// when it is worth more than a blind draw, and discards what helps it least and the next
// seat least, counting the cards it has not seen.
#include <vector>

#include "computer/Observation.h"

namespace trevolo::esperto {

// Before drawing: take the discard pile's top card instead of drawing.
bool takeDiscard(const Observation& obs);
// Hand cards to give for table jokers, in the order to give them.
std::vector<int> jokerGifts(const Observation& obs);
// Melds to lay now (card codes); none to keep them in hand.
std::vector<std::vector<int>> meldsToLay(const Observation& obs);
// A hand card to attach to the table now, or -1.
int cardToAttach(const Observation& obs);
// The card that ends the turn.
int cardToDiscard(const Observation& obs);

// CPU time of every choice made while recording (off unless asked), in microseconds.
void recordDecisionTimes(bool on);
const std::vector<double>& decisionMicros();

}  // namespace trevolo::esperto
