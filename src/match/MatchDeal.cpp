/*
 * Runs a deal on plain card codes: begin fills the stock, dealCards hands cards out from its
 * front, turnUp starts the pile and beginPlay ends the dealing and opens the leader's turn. clear
 * then empties the table for the next deal.
 */
#include "match/MatchDeal.h"

#include <algorithm>
#include <utility>

#include "match/MatchMoves.h"

namespace trevolo {

void MatchDeal::begin(MatchState& state, std::vector<int> order) {
    // Copied before the move below empties order.
    state.dealOrder = order;
    state.stock = std::move(order);
    state.dealing = true;
}

std::vector<MatchDeal::Dealt> MatchDeal::dealCards(MatchState& state, int cardsEach) {
    state.first = state.seatAfter(state.first);
    // Three players with 13 cards each ask for 39; a shorter stock deals only what it has, and a
    // negative product counts as zero.
    const std::size_t count =
        std::min(state.stock.size(), std::size_t(std::max(0, state.players * cardsEach)));
    std::vector<Dealt> dealt;
    dealt.reserve(count);
    int seat = state.first;
    for (std::size_t i = 0; i < count; ++i) {
        dealt.push_back({seat, state.stock[i]});
        state.seats[std::size_t(seat)].arriving.push_back(state.stock[i]);
        seat = state.seatAfter(seat);
    }
    // Erased in one go after the loop, which indexes the stock from its front.
    state.stock.erase(state.stock.begin(), state.stock.begin() + std::ptrdiff_t(count));
    return dealt;
}

void MatchDeal::turnUp(MatchState& state) {
    MatchMoves::turnUp(state);
}

MatchEvent MatchDeal::beginPlay(MatchState& state) {
    state.current = state.first;
    state.dealing = false;
    state.dealOver = false;
    MatchMoves::beginTurn(state);
    return MatchEvent(MatchEvent::Kind::TurnStarted, state.current, {}, -1, true);
}

void MatchDeal::closeSummary(MatchState& state) {
    state.turns = 0;
}

void MatchDeal::clear(MatchState& state) {
    for (SeatState& seat : state.seats) {
        seat.hand.clear();
        seat.arriving.clear();
        seat.opened = false;
        seat.drawn = false;
    }
    state.columns.clear();
    state.toColumns.clear();
    state.discard.clear();
    state.passing = false;
}

}  // namespace trevolo
