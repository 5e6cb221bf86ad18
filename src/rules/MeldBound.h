#pragma once
#include <vector>

namespace trevolo {

// The most points that melds made of a hand's cards could be worth together, told from the
// ranks per suit alone: at most 11 for each card that some meld could hold. A card can be
// in a meld only with three naturals of its rank in distinct suits or of its suit in a row;
// with a joker in the hand, with one other natural of its rank in another suit or of its
// suit at most two ranks away (the ace next to the two and to the king). 0 when the hand
// holds no meld; the largest int, no bound, for a card outside the decks.
int meldPointsAtMost(const std::vector<int>& hand);

// Whether some meld of the hand's cards and the card could hold the card, by the same
// reading; always for a joker. False means no meld of them holds it.
bool mayMeldWith(const std::vector<int>& hand, int code);

}  // namespace trevolo
