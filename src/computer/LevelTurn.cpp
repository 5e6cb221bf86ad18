#include "computer/LevelTurn.h"

#include <algorithm>

#include "match/MatchMoves.h"

namespace trevolo {

namespace {

// Attaches in one turn never come near this; it only bounds a turn that went wrong.
constexpr int kMaxAttaches = 40;

}  // namespace

bool holds(const std::vector<int>& hand, int code) {
    return std::find(hand.begin(), hand.end(), code) != hand.end();
}

bool mayAttachMore(const MatchState& state, int seat, int attaches) {
    return attaches < kMaxAttaches && state.seats[seat].hand.size() >= 2 && !state.columns.empty();
}

std::optional<Move> attachWhereItFits(const MatchState& state, int seat, int code, int& attaches) {
    if (!holds(state.seats[seat].hand, code))
        return std::nullopt;
    const int column = MatchMoves::columnFor(state, code);
    if (column == -1)
        return std::nullopt;
    ++attaches;
    return Move::attach({code}, column);
}

}  // namespace trevolo
