/*
 * Tells who plays next and whether any card is still travelling, on a match held as plain data.
 */
#include "match/MatchState.h"

namespace trevolo {

int MatchState::seatAfter(int seat) const {
    if (players == 4)
        return seat + 1 > 3 ? 0 : seat + 1;
    // Any seat but 0 gives 0, so the unset -1 does too.
    return seat == 0 ? 2 : 0;
}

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
