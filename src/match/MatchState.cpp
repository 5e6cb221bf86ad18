#include "match/MatchState.h"

namespace trevolo {

int MatchState::seatAfter(int seat) const {
    if (players == 4)
        return seat + 1 > 3 ? 0 : seat + 1;
    return seat == 0 ? 2 : 0;
}

}  // namespace trevolo
