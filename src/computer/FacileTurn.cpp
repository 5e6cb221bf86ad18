/*
 * Plays a turn with no deliberation: the draw and the discard are already decided when returned,
 * wrapped in Answered to fit the Thinking interface. Only the attach count is carried between
 * calls.
 */
#include "computer/FacileTurn.h"

#include "computer/FacilePolicy.h"
#include "computer/ObserveMatch.h"

namespace trevolo {

// A beginner leaves the pile alone.
std::unique_ptr<Thinking> FacileTurn::takeOrDraw(const MatchState&, int) {
    return std::make_unique<Answered>(Move::draw());
}

// Nor does it think of winning a table joker back.
std::optional<Move> FacileTurn::nextJoker(const MatchState&, int) {
    return std::nullopt;
}

std::optional<Move> FacileTurn::layDown(const MatchState& state, int seat) {
    return layDownOf(facile::meldsToLay(observe(state, seat)));
}

std::optional<Move> FacileTurn::nextAttach(const MatchState& state, int seat) {
    if (!mayAttachMore(state, seat, attaches_))
        return std::nullopt;
    // The policy gives -1 before the seat has drawn and opened, and with one card left, which
    // stays for the discard.
    return attachWhereItFits(state, seat, facile::cardToAttach(observe(state, seat)), attaches_);
}

std::unique_ptr<Thinking> FacileTurn::discard(const MatchState& state, int seat) {
    return std::make_unique<Answered>(Move::discard(facile::cardToDiscard(observe(state, seat))));
}

}  // namespace trevolo
