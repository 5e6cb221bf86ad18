#include "match/MatchMoves.h"

#include <algorithm>

#include "cards/UtilGame.h"
#include "rules/Trevolo.h"
#include "rules/ValueMelds.h"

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

std::vector<CardValue> valuesOf(const CodeList& codes) {
    std::vector<CardValue> out;
    for (int code : codes)
        out.push_back(CardValue::unplaced(code));
    return out;
}

bool hasColumn(const MatchState& state, int column) {
    return column >= 0 && column < int(state.columns.size());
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
    std::vector<CardValue>& table = state.columns[std::size_t(column)];
    CardValue card = CardValue::unplaced(code);
    const int idx = valuemelds::takeJokerPlace(table, card);
    if (idx == -1)
        return -1;
    const int joker = table[std::size_t(idx)].code;
    table.erase(table.begin() + idx);
    removeFrom(state.seats[state.current].hand, code);
    state.toColumns.push_back({column, card});
    return joker;
}

void MatchMoves::layAgain(MatchState& state, int column) {
    if (!hasColumn(state, column))
        return;
    std::vector<CardValue> values = state.columns[std::size_t(column)];
    const std::size_t staying = values.size();
    std::erase_if(state.toColumns, [&](const ColumnArrival& a) {
        if (a.column != column)
            return false;
        values.push_back(a.card);
        return true;
    });
    // The table order reads frozen places: those already there keep theirs for the sort.
    for (std::size_t i = staying; i < values.size(); ++i)
        valuemelds::freeze(values[i]);
    valuemelds::sortByAppoggio(values);
    valuemelds::freezeAll(values);
    state.columns[std::size_t(column)] = std::move(values);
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
    std::vector<CardValue> laid = valuesOf(meld);
    valuemelds::sortByValore(laid);
    if (valuemelds::placeMeld(laid) < 1)
        return false;
    for (int c : meld)
        removeFrom(state.seats[state.current].hand, c);
    valuemelds::freezeAll(laid);
    valuemelds::sortByAppoggio(laid);
    valuemelds::freezeAll(laid);
    state.columns.push_back(std::move(laid));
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
    std::vector<CardValue> with = state.columns[std::size_t(column)];
    for (int code : codes)
        with.push_back(CardValue::unplaced(code));
    valuemelds::sortByValore(with);
    if (valuemelds::pointsOf(with) == 0)
        return false;
    for (int code : codes)
        removeFrom(state.seats[state.current].hand, code);
    valuemelds::placeMeld(with);
    valuemelds::freezeAll(with);
    valuemelds::sortByAppoggio(with);
    valuemelds::freezeAll(with);
    state.columns[std::size_t(column)] = std::move(with);
    return true;
}

void MatchMoves::beginTurn(MatchState& state) {
    if (state.current == 0)
        ++state.turns;
    state.seats[state.current].drawn = false;
}

bool MatchMoves::endTurn(MatchState& state) {
    state.passing = false;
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
