/*
 * Checks for and clears the cards in flight, which wait in toColumns and in each seat's arriving
 * list.
 */
#include "match/MatchState.h"

namespace trevolo {

bool MatchState::atRest() const {
    if (!toColumns.empty())
        return false;
    for (const SeatState& seat : seats) {
        if (!seat.arriving.empty())
            return false;
    }
    return true;
}

void MatchState::dropArrivals() {
    toColumns.clear();
    for (SeatState& seat : seats)
        seat.arriving.clear();
}

}  // namespace trevolo
