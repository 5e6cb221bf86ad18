#include "computer/NormaleLevel.h"

#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "computer/NormalePolicy.h"
#include "computer/TableColumns.h"

namespace trevolo {

std::unique_ptr<Thinking> NormaleTurn::takeOrDraw(const MatchState& state, int seat) {
    return std::make_unique<Answered>(NormalePolicy::takesDiscard(state, seat) ? Move::takeDiscard()
                                                                               : Move::draw());
}

// Every hand card in the hand's order after the draw, each that is still there tried
// against the table as it is then.
std::optional<Move> NormaleTurn::nextJoker(const MatchState& state, int seat) {
    if (!jokersStarted_) {
        jokersStarted_ = true;
        jokerCandidates_ = state.seats[seat].hand;
    }
    return nextJokerWin(state, seat, jokerCandidates_, nextCandidate_);
}

std::optional<Move> NormaleTurn::layDown(const MatchState& state, int seat) {
    return layDownOf(NormalePolicy::meldsToLay(state, seat));
}

void NormaleTurn::startPass(const SeatState& me) {
    pass_ = me.hand;
    nextInPass_ = 0;
    attachedThisPass_ = false;
    if (pass_.size() == 1)
        attachDone_ = true;
}

std::optional<Move> NormaleTurn::nextAttach(const MatchState& state, int seat) {
    const SeatState& me = state.seats[seat];
    if (!attachStarted_) {
        attachStarted_ = true;
        if (me.hand.size() < 2 || state.columns.empty())
            attachDone_ = true;
        else
            startPass(me);
    }
    // One card is kept for the discard.
    if (justAttached_ && me.hand.size() == 1)
        attachDone_ = true;
    justAttached_ = false;
    const TableColumns table(state);
    while (!attachDone_) {
        if (nextInPass_ >= pass_.size()) {
            if (!attachedThisPass_) {
                attachDone_ = true;
                break;
            }
            startPass(me);
            continue;
        }
        const int code = pass_[nextInPass_++];
        if (UtilGame::getRealValCard(code) == Card::VAL_JOLLY && pass_.size() > 2)
            continue;
        const int column = table.attachColumnFor(code);
        if (column == -1)
            continue;
        if (!me.opened) {
            keep_.push_back(code);
            continue;
        }
        attachedThisPass_ = true;
        justAttached_ = true;
        return Move::attach({code}, column);
    }
    return std::nullopt;
}

std::unique_ptr<Thinking> NormaleTurn::discard(const MatchState& state, int seat) {
    return std::make_unique<Answered>(Move::discard(NormalePolicy::discardFor(state, seat, keep_)));
}

}  // namespace trevolo
