#include "computer/FacileTurn.h"

#include <algorithm>

#include "computer/FacilePolicy.h"
#include "computer/ObserveMatch.h"
#include "match/MatchMoves.h"

namespace trevolo {

namespace {

// Attaches in one turn never come near this; it only bounds a turn that went wrong.
constexpr int kMaxAttaches = 40;

bool holds(const std::vector<int>& hand, int code) {
    return std::find(hand.begin(), hand.end(), code) != hand.end();
}

}  // namespace

// A beginner leaves the pile alone.
std::unique_ptr<Thinking> FacileTurn::takeOrDraw(const MatchState&, int) {
    return std::make_unique<Answered>(Move::draw());
}

// Nor does it think of winning a table joker back.
std::optional<Move> FacileTurn::nextJoker(const MatchState&, int) {
    return std::nullopt;
}

std::optional<Move> FacileTurn::layDown(const MatchState& state, int seat) {
    std::vector<std::vector<int>> melds = facile::meldsToLay(observe(state, seat));
    if (melds.empty())
        return std::nullopt;
    return Move::layMelds(std::move(melds));
}

std::optional<Move> FacileTurn::nextAttach(const MatchState& state, int seat) {
    const SeatState& me = state.seats[seat];
    if (attaches_ >= kMaxAttaches || me.hand.size() < 2 || state.columns.empty())
        return std::nullopt;
    const int code = facile::cardToAttach(observe(state, seat));
    if (!holds(me.hand, code))
        return std::nullopt;
    const int column = MatchMoves::columnFor(state, code);
    if (column == -1)
        return std::nullopt;
    ++attaches_;
    return Move::attach({code}, column);
}

std::unique_ptr<Thinking> FacileTurn::discard(const MatchState& state, int seat) {
    return std::make_unique<Answered>(Move::discard(facile::cardToDiscard(observe(state, seat))));
}

}  // namespace trevolo
