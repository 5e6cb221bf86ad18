#include "computer/Playout.h"

#include <algorithm>

#include "computer/Levels.h"
#include "match/MatchRules.h"

namespace trevolo {

namespace {

Move thoughtOut(Thinking& thinking) {
    while (!thinking.done())
        thinking.step(1 << 20);
    return thinking.answer();
}

}  // namespace

void Playout::playTurn(MatchState& state, LevelTurn& level) {
    const int seat = state.current;
    const SeatState& me = state.seats[seat];
    Move first = Move::draw();
    if (!state.discard.empty() && me.opened)
        first = thoughtOut(*level.takeOrDraw(state, seat));
    MatchRules::apply(state, first);
    if (state.dealOver)
        return;

    if (me.opened) {
        while (const std::optional<Move> joker = level.nextJoker(state, seat))
            MatchRules::apply(state, *joker);
    }

    if (const std::optional<Move> layDown = level.layDown(state, seat)) {
        bool held = true;
        for (const std::vector<int>& meld : layDown->melds)
            held = held && std::all_of(meld.begin(), meld.end(),
                                       [&](int code) { return holds(me.hand, code); });
        if (held) {
            // As in the scene, the seat counts as opened from the moment it chooses to lay.
            state.seats[seat].opened = true;
            MatchRules::apply(state, *layDown);
        }
    }

    while (const std::optional<Move> attach = level.nextAttach(state, seat)) {
        if (!MatchRules::apply(state, *attach).accepted())
            break;
    }

    if (me.hand.empty())
        return;
    Move out = thoughtOut(*level.discard(state, seat));
    if (out.cards.empty() || !holds(me.hand, out.cards.front()))
        out = Move::discard(me.hand.front());
    MatchRules::apply(state, out);
}

int Playout::playToEnd(MatchState& state, int maxTurns) {
    for (int turn = 0; turn < maxTurns && !state.dealOver; ++turn) {
        std::unique_ptr<LevelTurn> level = levelNamed(state.seats[state.current].level).turn();
        playTurn(state, *level);
    }
    if (!state.dealOver)
        return -1;
    return state.seats[state.current].hand.empty() ? state.current : -1;
}

}  // namespace trevolo
