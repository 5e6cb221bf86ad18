#include "baseline/BaselineTurn.h"

#include "baseline/EspertoPolicy.h"
#include "computer/ObserveMatch.h"

namespace trevolo::espertobase {

std::unique_ptr<Thinking> BaselineTurn::takeOrDraw(const MatchState& state, int seat) {
    return std::make_unique<Answered>(takeDiscard(observe(state, seat)) ? Move::takeDiscard()
                                                                        : Move::draw());
}

std::optional<Move> BaselineTurn::nextJoker(const MatchState& state, int seat) {
    if (!giftsAsked_) {
        giftsAsked_ = true;
        gifts_ = jokerGifts(observe(state, seat));
    }
    return nextJokerWin(state, seat, gifts_, nextGift_);
}

std::optional<Move> BaselineTurn::layDown(const MatchState& state, int seat) {
    return layDownOf(meldsToLay(observe(state, seat)));
}

std::optional<Move> BaselineTurn::nextAttach(const MatchState& state, int seat) {
    if (!mayAttachMore(state, seat, attaches_))
        return std::nullopt;
    const int code = cardToAttach(observe(state, seat));
    if (!state.seats[seat].opened)
        return std::nullopt;
    return attachWhereItFits(state, seat, code, attaches_);
}

std::unique_ptr<Thinking> BaselineTurn::discard(const MatchState& state, int seat) {
    return std::make_unique<Answered>(Move::discard(cardToDiscard(observe(state, seat))));
}

}  // namespace trevolo::espertobase
