/*
 * Turns the policy's choices into moves, putting each policy question over a new observation of
 * the seat. Taking or drawing, and discarding, come back as a Thinking to be stepped until done
 * and then asked for its answer; jokers, melds and attaches are decided within the call. The gift
 * list and counters are never reset here, so one object serves one turn.
 */
#include "computer/EspertoTurn.h"

#include "computer/EspertoPolicy.h"
#include "computer/ObserveMatch.h"

namespace trevolo {

namespace {

// A deliberation of the policy, answered as a move.
class Deliberating : public Thinking {
  public:
    Deliberating(esperto::Deliberation work, bool taking)
        : work_(std::move(work)), taking_(taking) {}
    bool done() const override { return work_.done(); }
    void step(int cards) override { work_.step(cards); }
    // The deliberation yields a bare int: when taking, 1 means the discard and any other value a
    // draw; otherwise it is the code of the card to throw.
    Move answer() const override {
        if (taking_)
            return work_.answer() == 1 ? Move::takeDiscard() : Move::draw();
        return Move::discard(work_.answer());
    }

  private:
    esperto::Deliberation work_;
    bool taking_;
};

}  // namespace

std::unique_ptr<Thinking> EspertoTurn::takeOrDraw(const MatchState& state, int seat) {
    return std::make_unique<Deliberating>(esperto::Deliberation::takeDiscard(observe(state, seat)),
                                          true);
}

std::optional<Move> EspertoTurn::nextJoker(const MatchState& state, int seat) {
    // The flag, not an empty list, records that the policy was asked, so finding no gifts is not
    // worked out again on later calls.
    if (!giftsAsked_) {
        giftsAsked_ = true;
        gifts_ = esperto::jokerGifts(observe(state, seat));
    }
    return nextJokerWin(state, seat, gifts_, nextGift_);
}

std::optional<Move> EspertoTurn::layDown(const MatchState& state, int seat) {
    return layDownOf(esperto::meldsToLay(observe(state, seat)));
}

// Only on the turn it goes out, one card at a time, each to the first column it fits.
std::optional<Move> EspertoTurn::nextAttach(const MatchState& state, int seat) {
    if (!mayAttachMore(state, seat, attaches_))
        return std::nullopt;
    const int code = esperto::cardToAttach(observe(state, seat));
    if (!state.seats[seat].opened)
        return std::nullopt;
    return attachWhereItFits(state, seat, code, attaches_);
}

std::unique_ptr<Thinking> EspertoTurn::discard(const MatchState& state, int seat) {
    return std::make_unique<Deliberating>(esperto::Deliberation::discard(observe(state, seat)),
                                          false);
}

}  // namespace trevolo
