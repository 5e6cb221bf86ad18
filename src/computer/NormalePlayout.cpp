#include "computer/NormalePlayout.h"

#include <algorithm>

#include "cards/Card.h"
#include "computer/NormalePolicy.h"
#include "match/MatchMoves.h"

namespace trevolo {

namespace {

using CodeList = std::vector<int>;

bool holds(const CodeList& hand, int code) {
    return std::find(hand.begin(), hand.end(), code) != hand.end();
}

bool isJoker(int code) {
    return Card::fromCode(code).valore == Card::VAL_JOLLY;
}

// The attach pass of the computer's turn: every card that fits, one left for the discard.
// Before the opening the cards that fit are only noted, to be kept.
CodeList attachAll(MatchState& state, int seat) {
    CodeList keep;
    const SeatState& me = state.seats[seat];
    if (me.hand.size() < 2 || state.columns.empty())
        return keep;
    bool attached = true;
    while (attached) {
        const CodeList cards = me.hand;
        if (cards.size() == 1)
            break;
        attached = false;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (isJoker(cards[i]) && cards.size() > 2)
                continue;
            if (NormalePolicy::attachColumnFor(state, cards[i]) == -1)
                continue;
            if (!me.opened) {
                keep.push_back(cards[i]);
                continue;
            }
            MatchMoves::attach(state, cards[i]);
            attached = true;
            if (me.hand.size() == 1)
                return keep;
        }
    }
    return keep;
}

}  // namespace

void NormalePlayout::playTurn(MatchState& state) {
    const int seat = state.current;
    const SeatState& me = state.seats[seat];
    if (NormalePolicy::takesDiscard(state, seat))
        MatchMoves::takeDiscard(state);
    else if (!MatchMoves::draw(state))
        return;

    if (me.opened) {
        for (int code : CodeList(me.hand)) {
            if (!holds(me.hand, code))
                continue;
            if (const int column = NormalePolicy::jokerColumnFor(state, code); column != -1)
                MatchMoves::winJoker(state, code, column);
        }
    }

    const std::vector<CodeList> melds = NormalePolicy::meldsToLay(state, seat);
    if (!melds.empty())
        MatchMoves::layMelds(state, melds);

    const CodeList keep = attachAll(state, seat);
    if (me.hand.empty())
        return;
    MatchMoves::discard(state, NormalePolicy::discardFor(state, seat, keep));
}

int NormalePlayout::playToEnd(MatchState& state, int maxTurns) {
    for (int turn = 0; turn < maxTurns && !state.dealOver; ++turn)
        playTurn(state);
    if (!state.dealOver)
        return -1;
    return state.seats[state.current].hand.empty() ? state.current : -1;
}

}  // namespace trevolo
