#include "match/MatchMoves.h"

#include <algorithm>

#include "cards/UtilGame.h"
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

bool hasColumn(const MatchState& state, int column) {
    return column >= 0 && column < int(state.columns.size());
}

void freezeAll(Trevolo::CardGroup& group) {
    for (Card* c : group)
        c->setValoreOrdFreez();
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
    state.history.push_back({state.current, state.discard.back(), true});
    seat.hand.push_back(state.discard.back());
    state.discard.pop_back();
    seat.drawn = true;
}

void MatchMoves::winJoker(MatchState& state, int code, int column) {
    const int joker = liftJoker(state, code, column);
    if (joker == -1)
        return;
    layAgain(state, column);
    // Back in a hand, the joker stands for nothing.
    state.seats[state.current].hand.push_back(joker);
}

int MatchMoves::liftJoker(MatchState& state, int code, int column) {
    if (!hasColumn(state, column))
        return -1;
    WorkingCards table(state.columns[column]);
    Card card = Card::fromCode(code);
    const int idx = Trevolo::chkGetJolly(table.group, &card);
    if (idx == -1)
        return -1;
    const int joker = CardValue::of(*table.group[idx]).code;
    table.group.erase(table.group.begin() + idx);
    state.columns[column] = table.values();
    removeFrom(state.seats[state.current].hand, code);
    state.toColumns.push_back({column, CardValue::of(card)});
    return joker;
}

void MatchMoves::layAgain(MatchState& state, int column) {
    if (!hasColumn(state, column))
        return;
    std::vector<CardValue> values = state.columns[column];
    const std::size_t staying = values.size();
    std::erase_if(state.toColumns, [&](const ColumnArrival& a) {
        if (a.column != column)
            return false;
        values.push_back(a.card);
        return true;
    });
    WorkingCards table(values);
    // The table order reads frozen places: those already there keep theirs for the sort.
    for (std::size_t i = staying; i < table.group.size(); ++i)
        table.group[i]->setValoreOrdFreez();
    Trevolo::sortCardsByAppoggio(table.group);
    freezeAll(table.group);
    state.columns[column] = table.values();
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
    for (const CodeList& meld : melds)
        layMeld(state, meld);
}

bool MatchMoves::layMeld(MatchState& state, const CodeList& meld) {
    WorkingCards laid(valuesOf(meld));
    Trevolo::sortCardsByValore(laid.group);
    if (Trevolo::chkCombinaziona(laid.group) < 1)
        return false;
    for (int c : meld)
        removeFrom(state.seats[state.current].hand, c);
    freezeAll(laid.group);
    Trevolo::sortCardsByAppoggio(laid.group);
    freezeAll(laid.group);
    state.columns.push_back(laid.values());
    return true;
}

void MatchMoves::attach(MatchState& state, int code) {
    const int column = columnFor(state, code);
    if (column != -1)
        attachAll(state, {code}, column);
}

int MatchMoves::columnFor(const MatchState& state, int code) {
    for (std::size_t k = 0; k < state.columns.size(); ++k) {
        if (Trevolo::pointsWith(state.columns[k], code) != 0)
            return int(k);
    }
    return -1;
}

bool MatchMoves::attachAll(MatchState& state, const CodeList& codes, int column) {
    if (!hasColumn(state, column))
        return false;
    std::vector<CardValue> with = state.columns[column];
    for (int code : codes)
        with.push_back(CardValue::unplaced(code));
    WorkingCards list(with);
    Trevolo::sortCardsByValore(list.group);
    if (Trevolo::pointsOf(list.group) == 0)
        return false;
    for (int code : codes)
        removeFrom(state.seats[state.current].hand, code);
    Trevolo::chkCombinaziona(list.group);
    freezeAll(list.group);
    Trevolo::sortCardsByAppoggio(list.group);
    freezeAll(list.group);
    state.columns[column] = list.values();
    return true;
}

void MatchMoves::beginTurn(MatchState& state) {
    if (state.current == 0)
        ++state.turns;
    state.seats[state.current].drawn = false;
}

bool MatchMoves::endTurn(MatchState& state) {
    const SeatState& seat = state.seats[state.current];
    // A seat whose last cards are still on their way has not gone out.
    if (seat.hand.empty() && seat.arriving.empty()) {
        state.streak = state.current == 0 ? (state.streak == -1 ? 1 : state.streak + 1) : -1;
        state.dealOver = true;
        return true;
    }
    state.current = state.seatAfter(state.current);
    beginTurn(state);
    return false;
}

void MatchMoves::discard(MatchState& state, int code) {
    throwAway(state, code);
    endTurn(state);
}

void MatchMoves::turnUp(MatchState& state) {
    if (state.stock.empty())
        return;
    state.discard.push_back(state.stock.front());
    state.stock.erase(state.stock.begin());
    state.history.assign(1, {-1, state.discard.back(), false});
}

void MatchMoves::throwAway(MatchState& state, int code) {
    removeFrom(state.seats[state.current].hand, code);
    state.discard.push_back(code);
    state.history.push_back({state.current, code, false});
}

void MatchMoves::sortHand(CodeList& hand, int order) {
    const auto rank = [](int code) { return UtilGame::getRealValCard(code); };
    const auto suit = [](int code) { return UtilGame::getSemeCard(code); };
    if (order == 1) {
        std::sort(hand.begin(), hand.end(), [&](int a, int b) {
            return rank(a) != rank(b) ? rank(a) < rank(b) : suit(a) < suit(b);
        });
    } else if (order == 2) {
        std::sort(hand.begin(), hand.end(), [&](int a, int b) {
            return suit(a) != suit(b) ? suit(a) < suit(b) : rank(a) < rank(b);
        });
    }
}

}  // namespace trevolo
