/*
 * Judges one seat's move, makes it on a plain match state and lists what happened as events. judge
 * is the single gate: apply asks it before touching the state, and legalMoves keeps only the
 * candidates it lets through. apply leaves the changes themselves mostly to MatchMoves and puts
 * whatever the game shows after a pause into a Pending. With Pace::AtOnce it completes that part
 * itself; with Pace::AsShown the caller must hand it to finish. Both ways run finishInto, so they
 * share one set of effects.
 */
#include "match/MatchRules.h"

#include <algorithm>

#include "match/MatchMoves.h"
#include "rules/Trevolo.h"
#include "rules/ValueMelds.h"

namespace trevolo {

namespace {

using CodeList = Move::CodeList;

using namespace texts;

std::optional<Refusal> refuse(const Words& words) {
    return Refusal{&words};
}

// A refusal without words is still a refusal: the optional is set, so apply stops just as it does
// with words.
std::optional<Refusal> silently() {
    return Refusal{};
}

// Every card of cards is a different card of the hand.
bool allHeld(const CodeList& hand, const CodeList& cards) {
    // One card needs no copy of the hand. For more, each card found is taken out of a copy, so a
    // code listed twice must be held twice: with hand {5, 9} and cards {5, 5} the second search
    // fails. An empty list counts as held.
    if (cards.size() == 1)
        return std::find(hand.begin(), hand.end(), cards.front()) != hand.end();
    CodeList left = hand;
    for (int code : cards) {
        auto it = std::find(left.begin(), left.end(), code);
        if (it == left.end())
            return false;
        left.erase(it);
    }
    return true;
}

bool hasColumn(const MatchState& state, int column) {
    return column >= 0 && column < int(state.columns.size());
}

// Points of the cards as one meld, judged as the table judges a meld being laid.
int meldPoints(const CodeList& codes) {
    std::vector<CardValue> group;
    group.reserve(codes.size());
    for (int code : codes)
        group.push_back(CardValue::unplaced(code));
    valuemelds::sortByValore(group);
    return valuemelds::pointsOf(group);
}

// Scores the column as it would stand with the cards added. Several cards are judged together on a
// sorted copy, not one after another, and the column in the state stays as it is.
int attachPoints(const std::vector<CardValue>& column, const CodeList& codes) {
    if (codes.size() == 1)
        return Trevolo::pointsWith(column, codes.front());
    std::vector<CardValue> group = column;
    for (int code : codes)
        group.push_back(CardValue::unplaced(code));
    valuemelds::sortByValore(group);
    return valuemelds::pointsOf(group);
}

std::optional<Refusal> judgeLayDown(const SeatState& seat, const std::vector<CodeList>& melds) {
    if (!seat.drawn)
        return refuse(kDrawFirst);
    // The cards of all melds are pooled, so allHeld also refuses one card used in two melds.
    CodeList all;
    for (const CodeList& meld : melds)
        all.insert(all.end(), meld.begin(), meld.end());
    if (all.empty())
        return silently();
    if (all.size() < 3 || !allHeld(seat.hand, all))
        return refuse(kInvalidPlay);
    // The cards are known to be held by now, so this catches laying the whole hand: with 7 in
    // hand, 6 may go down but 7 may not, as one must stay for the discard.
    if (all.size() >= seat.hand.size())
        return refuse(kNoDiscardLeft);
    int points = 0;
    // Each meld must score by itself. The sum matters only to a seat that has not opened, which
    // must reach VAL_APERTURA with its melds together.
    for (const CodeList& meld : melds) {
        const int p = meldPoints(meld);
        if (p < 1)
            return refuse(kInvalidPlay);
        points += p;
    }
    if (!seat.opened && points < Trevolo::VAL_APERTURA)
        return refuse(kInvalidPlay);
    return std::nullopt;
}

std::optional<Refusal> judgeAttach(const MatchState& state, const SeatState& seat,
                                   const Move& move) {
    if (move.cards.empty())
        return refuse(kNothingSelected);
    if (!seat.opened)
        return refuse(kNotOpenedAttach);
    if (!hasColumn(state, move.column))
        return silently();
    if (!allHeld(seat.hand, move.cards))
        return refuse(kAttachInvalid);
    // An exchange returns before the check on keeping a discard: apply gives the seat the joker in
    // return for the card, so even a last card may be used.
    if (move.kind == Move::Kind::WinJoker) {
        if (move.cards.size() != 1)
            return refuse(kAttachInvalid);
        if (Trevolo::findJolly(state.columns[move.column], move.cards.front()) == -1)
            return refuse(kAttachInvalid);
        return std::nullopt;
    }
    // A seat must keep a card to discard.
    if (move.cards.size() >= seat.hand.size())
        return refuse(kNoDiscardLeft);
    if (attachPoints(state.columns[move.column], move.cards) == 0)
        return refuse(kAttachInvalid);
    return std::nullopt;
}

// Counts on new melds going to the end of the columns: if there were 3 before a lay-down, from is
// 3 and reading starts at index 3.
CodeList lastColumnsCodes(const MatchState& state, std::size_t from) {
    CodeList out;
    for (std::size_t k = from; k < state.columns.size(); ++k) {
        for (const CardValue& c : state.columns[k])
            out.push_back(c.code);
    }
    return out;
}

// The melds as new columns, if the current seat still holds all their cards.
void layPendingMelds(MatchState& state, const std::vector<CodeList>& melds,
                     std::vector<MatchEvent>& events) {
    if (state.current < 0 || state.current > 3)
        return;
    CodeList all;
    for (const CodeList& meld : melds)
        all.insert(all.end(), meld.begin(), meld.end());
    // With Pace::AsShown the state may have changed since judge allowed the melds, so the cards
    // are looked up again. It is all or none: one missing card, and no meld is laid and no event
    // sent.
    if (all.empty() || !allHeld(state.seats[state.current].hand, all))
        return;
    const std::size_t before = state.columns.size();
    for (const CodeList& meld : melds)
        MatchMoves::layMeld(state, meld);
    // The codes are read back from the columns, in table order, not from melds. before is also the
    // index of the first new column.
    events.emplace_back(MatchEvent::Kind::MeldsLaid, state.current, lastColumnsCodes(state, before),
                        int(before));
}

// The part of a move left pending, its events added to `events`.
void finishInto(MatchState& state, MatchRules::Pending::Kind kind, int column,
                const std::vector<CodeList>& melds, std::vector<MatchEvent>& events) {
    switch (kind) {
        case MatchRules::Pending::Kind::LayAgain:
            MatchMoves::layAgain(state, column);
            break;
        case MatchRules::Pending::Kind::PassTurn:
            // Only a state still waiting passes its turn on, so a finish that comes when nothing
            // waits does not skip a seat.
            if (state.passing)
                MatchRules::endTurn(state, &events);
            break;
        case MatchRules::Pending::Kind::LayMelds:
            layPendingMelds(state, melds, events);
            break;
    }
}

}  // namespace

std::optional<Refusal> MatchRules::judge(const MatchState& state, const Move& move) {
    if (state.phase() != MatchPhase::Playing || state.passing || state.current < 0 ||
        state.current > 3)
        return silently();
    const SeatState& seat = state.seats[state.current];
    switch (move.kind) {
        case Move::Kind::Draw:
            return seat.drawn ? silently() : std::nullopt;
        case Move::Kind::TakeDiscard:
            if (seat.drawn || state.discard.empty())
                return silently();
            return seat.opened ? std::nullopt : refuse(kNotOpenedTake);
        case Move::Kind::Discard:
            if (!seat.drawn)
                return refuse(kDrawFirst);
            if (move.cards.size() != 1 || !allHeld(seat.hand, move.cards))
                return refuse(kDiscardRefused);
            return std::nullopt;
        case Move::Kind::LayMelds:
            return judgeLayDown(seat, move.melds);
        case Move::Kind::Attach:
        case Move::Kind::WinJoker:
            return judgeAttach(state, seat, move);
    }
    return silently();
}

void MatchRules::endTurn(MatchState& state, std::vector<MatchEvent>* events) {
    // Kept first, because MatchMoves::endTurn can move current on: a win is reported for the seat
    // that ended its turn, a new turn for the seat that is current afterwards.
    const int seat = state.current;
    const bool won = MatchMoves::endTurn(state);
    if (events)
        events->emplace_back(won ? MatchEvent::Kind::DealWon : MatchEvent::Kind::TurnStarted,
                             won ? seat : state.current);
}

void MatchRules::beginTurn(MatchState& state) {
    MatchMoves::beginTurn(state);
}

MatchRules::Outcome MatchRules::apply(MatchState& state, const Move& move, Pace pace) {
    Outcome out;
    out.refused = judge(state, move);
    if (out.refused)
        return out;
    const int seat = state.current;
    std::vector<MatchEvent>& events = out.events;
    switch (move.kind) {
        case Move::Kind::Draw: {
            const int top = state.stock.empty() ? -1 : state.stock.front();
            if (MatchMoves::draw(state))
                events.emplace_back(MatchEvent::Kind::CardDrawn, seat, CodeList{top});
            else
                events.emplace_back(MatchEvent::Kind::StockEmpty);
            break;
        }
        case Move::Kind::TakeDiscard: {
            const int top = state.discard.back();
            MatchMoves::takeDiscard(state);
            events.emplace_back(MatchEvent::Kind::DiscardTaken, seat, CodeList{top});
            break;
        }
        case Move::Kind::LayMelds:
            // The seat counts as opened at once, though its melds reach the table only in
            // finishInto. They are copied just for a caller that will call finish later.
            state.seats[seat].opened = true;
            out.pending = Pending{Pending::Kind::LayMelds, -1, {}};
            if (pace == Pace::AsShown)
                out.pending->melds = move.melds;
            break;
        case Move::Kind::Attach:
            MatchMoves::attachAll(state, move.cards, move.column);
            events.emplace_back(MatchEvent::Kind::Attached, seat, move.cards, move.column);
            break;
        case Move::Kind::WinJoker: {
            const int code = move.cards.front();
            const int joker = MatchMoves::liftJoker(state, code, move.column);
            // Judged above, the card always finds its joker.
            if (joker != -1)
                state.seats[seat].hand.push_back(joker);
            events.emplace_back(MatchEvent::Kind::JokerWonBack, seat, CodeList{code, joker},
                                move.column);
            out.pending = Pending{Pending::Kind::LayAgain, move.column, {}};
            break;
        }
        case Move::Kind::Discard:
            MatchMoves::throwAway(state, move.cards.front());
            events.emplace_back(MatchEvent::Kind::Discarded, seat, move.cards);
            // Must be set before the turn passes: finishInto acts on PassTurn only while it is
            // set, and judge refuses every move meanwhile.
            state.passing = true;
            out.pending = Pending{Pending::Kind::PassTurn, -1, {}};
            break;
    }
    // The later events join the same list, so a discard made at once reports Discarded and then
    // TurnStarted, or DealWon when the deal is won.
    if (out.pending && pace == Pace::AtOnce) {
        // The move's own melds, not the pending copy: playouts make this call by the million.
        finishInto(state, out.pending->kind, out.pending->column, move.melds, events);
        out.pending.reset();
    }
    return out;
}

std::vector<MatchEvent> MatchRules::finish(MatchState& state, const Pending& pending) {
    std::vector<MatchEvent> events;
    finishInto(state, pending.kind, pending.column, pending.melds, events);
    return events;
}

std::vector<Move> MatchRules::legalMoves(const MatchState& state, int seat) {
    std::vector<Move> moves;
    if (seat != state.current || state.phase() != MatchPhase::Playing || state.passing)
        return moves;
    const SeatState& me = state.seats[seat];
    CodeList distinct = me.hand;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Candidates are offered freely and judge sorts them out, so the rules are not written twice.
    // A move in the list is one that apply accepts while the state stays the same.
    const auto add = [&](Move move) {
        if (!judge(state, move))
            moves.push_back(std::move(move));
    };
    add(Move::draw());
    add(Move::takeDiscard());
    for (int code : distinct)
        add(Move::discard(code));
    if (me.drawn) {
        if (auto melds = Trevolo::findCombinazionaAuto(me.hand, !me.opened); !melds.empty())
            add(Move::layMelds(std::move(melds)));
    }
    for (int code : distinct) {
        for (int k = 0; k < int(state.columns.size()); ++k) {
            add(Move::attach({code}, k));
            add(Move::winJoker(code, k));
        }
    }
    return moves;
}

// Cards appear as their codes: laying {1, 2, 3} and {20, 21, 22} gives "lay [1,2,3] [20,21,22]",
// and attaching 7 to column 2 gives "attach [7] to 2".
std::string describe(const Move& move) {
    const auto codes = [](const CodeList& list) {
        std::string out = "[";
        for (std::size_t i = 0; i < list.size(); ++i)
            out += (i ? "," : "") + std::to_string(list[i]);
        return out + "]";
    };
    switch (move.kind) {
        case Move::Kind::Draw:
            return "draw";
        case Move::Kind::TakeDiscard:
            return "take the discard";
        case Move::Kind::LayMelds: {
            std::string out = "lay";
            for (const CodeList& meld : move.melds)
                out += " " + codes(meld);
            return out;
        }
        case Move::Kind::Attach:
            return "attach " + codes(move.cards) + " to " + std::to_string(move.column);
        case Move::Kind::WinJoker:
            return "win the joker of " + std::to_string(move.column) + " with " + codes(move.cards);
        case Move::Kind::Discard:
            return "discard " + codes(move.cards);
    }
    return "?";
}

}  // namespace trevolo
