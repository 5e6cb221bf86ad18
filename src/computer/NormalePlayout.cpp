#include "computer/NormalePlayout.h"

#include "computer/NormaleLevel.h"
#include "computer/Playout.h"

namespace trevolo {

void NormalePlayout::playTurn(MatchState& state) {
    NormaleTurn level;
    Playout::playTurn(state, level);
}

int NormalePlayout::playToEnd(MatchState& state, int maxTurns) {
    for (int turn = 0; turn < maxTurns && !state.dealOver; ++turn)
        playTurn(state);
    if (!state.dealOver)
        return -1;
    return state.seats[state.current].hand.empty() ? state.current : -1;
}

}  // namespace trevolo
