#include "computer/ObserveMatch.h"

#include "match/MgrGame.h"

namespace trevolo {

Observation observe(const MatchState& state, int seat, const std::vector<PileEvent>& history) {
    Observation obs;
    obs.seat = seat;
    obs.players = state.players;
    const SeatState& me = state.seats[seat];
    obs.hand = me.hand;
    obs.opened = me.opened;
    obs.drawn = me.drawn;
    for (const auto& column : state.columns) {
        std::vector<TableCard>& out = obs.table.emplace_back();
        for (const CardValue& c : column)
            out.push_back(
                {c.code, c.valoreOrd, c.mySemeOrder, c.valoreOrdFreez, c.mySemeOrderFreez});
    }
    obs.pile = state.discard;
    obs.history = history;
    for (int i = 0; i < 4; ++i) {
        const bool playing = state.players == 4 || i == 0 || i == 2;
        obs.seats[i] = {playing, state.handSize(i), state.seats[i].opened};
    }
    obs.stock = int(state.stock.size());
    obs.forPoints = state.pointsMatch;
    return obs;
}

Observation observe(const MatchState& state, int seat) {
    return observe(state, seat, state.history);
}

Observation observeMatch(const MgrGame& mgr, int seat) {
    return observe(mgr.record(), seat);
}

}  // namespace trevolo
