#include "selfplay/MoveReplay.h"

#include <algorithm>

#include "match/MatchRules.h"
#include "match/MgrGame.h"

namespace trevolo {

namespace {

// The cards landing already in their hands, each hand in code order.
void settle(const MatchState& from, MatchState& into) {
    into = from;
    for (SeatState& seat : into.seats) {
        seat.hand.insert(seat.hand.end(), seat.arriving.begin(), seat.arriving.end());
        seat.arriving.clear();
        std::sort(seat.hand.begin(), seat.hand.end());
    }
}

}  // namespace

void MoveReplay::start(const MgrGame& mgr) {
    replay_ = mgr.record();
    next_ = mgr.dealMoves().size();
    following_ = true;
}

std::string MoveReplay::follow(const MgrGame& mgr) {
    if (!following_)
        return {};
    const std::vector<Move>& moves = mgr.dealMoves();
    for (; next_ < moves.size(); ++next_) {
        const int seat = replay_.current;
        const MatchRules::Outcome out = MatchRules::apply(replay_, moves[next_]);
        if (!out.accepted()) {
            following_ = false;
            return "the rules of play refuse a move the scene made: " + describe(moves[next_]) +
                   " (\"" + out.refused->text + "\")";
        }
        ++moves_;
        if (seat >= 0 && !replay_.seats[seat].automatic)
            ++humanMoves_;
    }
    settle(replay_, a_);
    settle(mgr.record(), b_);
    // Dealing is over only once the next deal starts.
    a_.dealing = b_.dealing;
    if (a_ != b_) {
        following_ = false;
        return "the deal's moves do not give the match's record";
    }
    if (replay_.dealOver)
        following_ = false;
    return {};
}

}  // namespace trevolo
