#include "computer/NormalePolicy.h"

#include <algorithm>

#include "computer/TableColumns.h"
#include "match/MatchMoves.h"
#include "rules/MeldBound.h"
#include "rules/Trevolo.h"

namespace trevolo {

bool NormalePolicy::takesDiscard(const MatchState& state, int seat) {
    const SeatState& me = state.seats[seat];
    if (state.discard.empty() || !me.opened)
        return false;
    const int top = state.discard.back();
    if (mayMeldWith(me.hand, top)) {
        CodeList cards = me.hand;
        cards.push_back(top);
        for (const CodeList& meld : Trevolo::findCombinazionaAuto(cards, false)) {
            if (std::find(meld.begin(), meld.end(), top) != meld.end())
                return true;
        }
    }
    return TableColumns(state).attachColumnFor(top) != -1 || jokerColumnFor(state, top) != -1;
}

int NormalePolicy::jokerColumnFor(const MatchState& state, int code) {
    for (std::size_t k = 0; k < state.columns.size(); ++k) {
        if (Trevolo::findJolly(state.columns[k], code) != -1)
            return int(k);
    }
    return -1;
}

std::vector<NormalePolicy::CodeList> NormalePolicy::meldsToLay(const MatchState& state, int seat) {
    const SeatState& me = state.seats[seat];
    return Trevolo::findCombinazionaAuto(me.hand, !me.opened);
}

int NormalePolicy::attachColumnFor(const MatchState& state, int code) {
    return MatchMoves::columnFor(state, code);
}

int NormalePolicy::discardFor(const MatchState& state, int seat, const CodeList& keep) {
    return Trevolo::findDiscardCard(state.seats[seat].hand, keep);
}

}  // namespace trevolo
