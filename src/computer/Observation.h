#pragma once
// What a player at one seat may know of a deal, as plain values: its own hand, the table,
// the discard pile and its history, how many cards each other seat holds, the stock's size
// and who has opened. Nothing else is in it, so a choice made from it cannot depend on a
// hidden card.
#include <array>
#include <vector>

#include "match/MatchState.h"
#include "match/PileEvent.h"

namespace trevolo {

// A card lying on the table with the place the rules gave it: for a joker the card it
// stands for, for an ace whether it counts low or high.
struct TableCard {
    int code = 0;
    int ordRank = -1;
    int ordSuit = -1;
    int frozenRank = -1;
    int frozenSuit = -1;

    bool operator==(const TableCard&) const = default;
};

struct SeatView {
    bool playing = false;
    int handCount = 0;
    bool opened = false;

    bool operator==(const SeatView&) const = default;
};

struct Observation {
    int seat = 0;
    int players = 2;
    std::vector<int> hand;  // card codes, in the hand's order
    bool opened = false;
    bool drawn = false;
    std::vector<std::vector<TableCard>> table;  // columns in order, each as the table holds it
    std::vector<int> pile;                      // bottom first
    std::vector<PileEvent> history;             // oldest first
    std::array<SeatView, 4> seats{};
    int stock = 0;
    // The deal is one of a points match: what is left in hand at its end costs points.
    bool forPoints = false;

    bool operator==(const Observation&) const = default;

    // The seat that plays after this one.
    int nextSeat() const { return seatAfter(players, seat); }
    // The card the seat took from the pile this turn, or 0: nothing reaches the pile between
    // the take and the discard that ends the turn.
    int takenThisTurn() const {
        if (!drawn || history.empty())
            return 0;
        const PileEvent& last = history.back();
        return last.taken && last.seat == seat ? last.code : 0;
    }
};

}  // namespace trevolo
