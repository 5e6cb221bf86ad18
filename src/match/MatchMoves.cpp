#include "match/MatchMoves.h"

#include <algorithm>

#include "rules/Trevolo.h"

namespace trevolo {

namespace {

using CodeList = MatchMoves::CodeList;

bool holds(const CodeList& hand, int code) {
    return std::find(hand.begin(), hand.end(), code) != hand.end();
}

void removeFrom(CodeList& hand, int code) {
    if (auto it = std::find(hand.begin(), hand.end(), code); it != hand.end())
        hand.erase(it);
}

// Cards without scene objects standing for values, judged and sorted by the card routines
// exactly as the table's cards are, then read back.
struct WorkingCards {
    std::vector<Card> cards;
    Trevolo::CardGroup group;

    explicit WorkingCards(const std::vector<CardValue>& values) {
        cards.reserve(values.size());
        for (const CardValue& v : values)
            cards.push_back(v.toCard());
        for (Card& c : cards)
            group.push_back(&c);
    }
    std::vector<CardValue> values() const {
        std::vector<CardValue> out;
        out.reserve(group.size());
        for (const Card* c : group)
            out.push_back(CardValue::of(*c));
        return out;
    }
};

std::vector<CardValue> valuesOf(const CodeList& codes) {
    std::vector<CardValue> out;
    for (int code : codes)
        out.push_back(CardValue::unplaced(code));
    return out;
}

void freezeAll(Trevolo::CardGroup& group) {
    for (Card* c : group)
        c->setValoreOrdFreez();
}

void endTurn(MatchState& state) {
    SeatState& seat = state.seats[state.current];
    if (seat.hand.empty()) {
        state.streak = state.current == 0 ? (state.streak == -1 ? 1 : state.streak + 1) : -1;
        state.dealOver = true;
        return;
    }
    state.current = state.seatAfter(state.current);
    if (state.current == 0)
        ++state.turns;
    state.seats[state.current].drawn = false;
}

}  // namespace

bool MatchMoves::draw(MatchState& state) {
    if (state.stock.empty()) {
        state.dealOver = true;
        return false;
    }
    SeatState& seat = state.seats[state.current];
    seat.hand.push_back(state.stock.front());
    state.stock.erase(state.stock.begin());
    seat.drawn = true;
    return true;
}

void MatchMoves::takeDiscard(MatchState& state) {
    SeatState& seat = state.seats[state.current];
    seat.hand.push_back(state.discard.back());
    state.discard.pop_back();
    seat.drawn = true;
}

void MatchMoves::winJoker(MatchState& state, int code, int column) {
    SeatState& seat = state.seats[state.current];
    WorkingCards table(state.columns[column]);
    Card card = Card::fromCode(code);
    const int idx = Trevolo::chkGetJolly(table.group, &card);
    if (idx == -1)
        return;
    const int joker = CardValue::of(*table.group[idx]).code;
    table.group.erase(table.group.begin() + idx);
    table.group.push_back(&card);
    card.setValoreOrdFreez();
    Trevolo::sortCardsByAppoggio(table.group);
    freezeAll(table.group);
    state.columns[column] = table.values();
    removeFrom(seat.hand, code);
    // Back in a hand, the joker stands for nothing.
    seat.hand.push_back(joker);
}

void MatchMoves::layMelds(MatchState& state, const std::vector<CodeList>& melds) {
    SeatState& seat = state.seats[state.current];
    seat.opened = true;
    std::size_t count = 0;
    for (const CodeList& meld : melds) {
        if (!std::all_of(meld.begin(), meld.end(), [&](int c) { return holds(seat.hand, c); }))
            return;
        count += meld.size();
    }
    if (count < 3 || count >= seat.hand.size())
        return;
    for (const CodeList& meld : melds) {
        WorkingCards laid(valuesOf(meld));
        Trevolo::sortCardsByValore(laid.group);
        if (Trevolo::chkCombinaziona(laid.group) < 1)
            continue;
        for (int c : meld)
            removeFrom(seat.hand, c);
        freezeAll(laid.group);
        Trevolo::sortCardsByAppoggio(laid.group);
        freezeAll(laid.group);
        state.columns.push_back(laid.values());
    }
}

void MatchMoves::attach(MatchState& state, int code) {
    SeatState& seat = state.seats[state.current];
    for (std::vector<CardValue>& column : state.columns) {
        std::vector<CardValue> with = column;
        with.push_back(CardValue::unplaced(code));
        WorkingCards list(with);
        std::sort(list.group.begin(), list.group.end(),
                  [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
        if (Trevolo::pointsOf(list.group) == 0)
            continue;
        removeFrom(seat.hand, code);
        Trevolo::chkCombinaziona(list.group);
        freezeAll(list.group);
        std::sort(list.group.begin(), list.group.end(),
                  [](const Card* a, const Card* b) { return Trevolo::sortByAppoggio(a, b) < 0; });
        freezeAll(list.group);
        column = list.values();
        return;
    }
}

void MatchMoves::discard(MatchState& state, int code) {
    removeFrom(state.seats[state.current].hand, code);
    state.discard.push_back(code);
    endTurn(state);
}

}  // namespace trevolo
