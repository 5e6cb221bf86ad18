/*
 * Plays a deal a second time on its own copy of the match state and compares the outcome with the
 * scene's record. start takes the copy and its place in the move list; each follow applies the
 * moves added since and compares once none is left. The first disagreement, or the deal's end,
 * stops the replay, and follow then returns empty until the next start.
 */
#include "selfplay/MoveReplay.h"

#include <algorithm>

#include "match/MatchRules.h"
#include "match/MgrGame.h"

namespace trevolo {

namespace {

// The same cards in the hand, the ones landing counted in, whatever their order.
bool sameCards(const SeatState& a, const SeatState& b) {
    if (a.arriving.empty() && b.arriving.empty() && a.hand == b.hand)
        return true;
    // Duplicates survive the sorting, so a card held twice never equals the same card held once. A
    // hand of 5, 9 with 7 landing equals a hand of 9, 7, 5.
    std::vector<int> x = a.hand;
    x.insert(x.end(), a.arriving.begin(), a.arriving.end());
    std::vector<int> y = b.hand;
    y.insert(y.end(), b.arriving.begin(), b.arriving.end());
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

}  // namespace

bool sameMatch(const MatchState& a, const MatchState& b) {
    for (std::size_t i = 0; i < a.seats.size(); ++i) {
        const SeatState& x = a.seats[i];
        const SeatState& y = b.seats[i];
        if (x.opened != y.opened || x.drawn != y.drawn || x.automatic != y.automatic ||
            x.level != y.level || !sameCards(x, y))
            return false;
    }
    return a.players == b.players && a.current == b.current && a.first == b.first &&
           a.turns == b.turns && a.streak == b.streak && a.dealOver == b.dealOver &&
           a.stock == b.stock && a.discard == b.discard && a.columns == b.columns &&
           a.toColumns == b.toColumns && a.history == b.history && a.dealOrder == b.dealOrder;
}

void MoveReplay::start(const MgrGame& mgr) {
    replay_ = mgr.record();
    // Moves already listed count as part of the copied record; playing them too would apply them
    // twice.
    next_ = mgr.dealMoves().size();
    following_ = true;
}

std::string MoveReplay::follow(const MgrGame& mgr) {
    if (!following_)
        return {};
    const std::vector<Move>& moves = mgr.dealMoves();
    for (; next_ < moves.size(); ++next_) {
        // Read before the move is applied, which may change the current seat.
        const int seat = replay_.current;
        const MatchRules::Outcome out = MatchRules::apply(replay_, moves[next_]);
        if (!out.accepted()) {
            following_ = false;
            return "the rules of play refuse a move the scene made: " + describe(moves[next_]) +
                   " (\"" + out.refused->text() + "\")";
        }
        ++moves_;
        if (seat >= 0 && !replay_.seats[seat].automatic)
            ++humanMoves_;
    }
    if (!sameMatch(replay_, mgr.record())) {
        following_ = false;
        return "the deal's moves do not give the match's record";
    }
    if (replay_.dealOver)
        following_ = false;
    return {};
}

}  // namespace trevolo
