#include "baseline/BaselineTurn.h"

#include "baseline/EspertoPolicy.h"
#include "computer/NormalePolicy.h"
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
    while (nextGift_ < gifts_.size()) {
        const int code = gifts_[nextGift_++];
        if (!holds(state.seats[seat].hand, code))
            continue;
        if (const int column = NormalePolicy::jokerColumnFor(state, code); column != -1)
            return Move::winJoker(code, column);
    }
    return std::nullopt;
}

std::optional<Move> BaselineTurn::layDown(const MatchState& state, int seat) {
    std::vector<std::vector<int>> melds = meldsToLay(observe(state, seat));
    if (melds.empty())
        return std::nullopt;
    return Move::layMelds(std::move(melds));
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
