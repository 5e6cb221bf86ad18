#include "computer/LevelTurn.h"

#include <algorithm>

#include "computer/TableJokers.h"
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

std::optional<Move> nextJokerWin(const MatchState& state, int seat, const std::vector<int>& cards,
                                 std::size_t& next) {
    const TableJokers jokers(state);
    while (next < cards.size()) {
        const int code = cards[next++];
        if (!holds(state.seats[seat].hand, code))
            continue;
        if (const int column = jokers.columnFor(code); column != -1)
            return Move::winJoker(code, column);
    }
    return std::nullopt;
}

std::optional<Move> layDownOf(std::vector<std::vector<int>> melds) {
    if (melds.empty())
        return std::nullopt;
    return Move::layMelds(std::move(melds));
}

}  // namespace trevolo
