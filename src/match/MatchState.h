#pragma once
#include <array>
#include <string>
#include <vector>

#include "match/PileEvent.h"
#include "rules/CardValue.h"

namespace trevolo {

// One seat's part of a match.
struct SeatState {
    std::vector<int> hand;  // card codes in the hand's order
    bool opened = false;
    bool drawn = false;  // has drawn or taken the discard this turn
    bool automatic = true;
    // The computer level that plays the seat when it is automatic.
    std::string level = "normale";
    // Cards on their way into the hand, oldest first: they join it as they land.
    std::vector<int> arriving;

    bool operator==(const SeatState&) const = default;
};

// A card on its way into a table column: a joker exchange lays the column again once the
// joker is out of it.
struct ColumnArrival {
    int column = -1;
    CardValue card;

    bool operator==(const ColumnArrival&) const = default;
};

enum class MatchPhase { Dealing, Playing, Over };

// The seat that plays after seat at a table of that size: every seat with four players, 0
// and 2 with two.
constexpr int seatAfter(int players, int seat) {
    if (players == 4)
        return seat + 1 > 3 ? 0 : seat + 1;
    return seat == 0 ? 2 : 0;
}

// A match as a plain value: where every card is, whose turn it is and every counter of the
// match. It can be copied, compared and played forward without any scene; the scene shows
// one of these.
struct MatchState {
    int players = 2;
    std::vector<int> dealOrder;  // the deal's shuffled cards, top first, as they were dealt
    std::vector<int> stock;      // card codes, top first
    std::array<SeatState, 4> seats;
    std::vector<std::vector<CardValue>> columns;  // the table's melds, each in table order
    std::vector<int> discard;                     // card codes, bottom first
    std::vector<PileEvent> history;               // what the pile has seen this deal
    std::vector<ColumnArrival> toColumns;
    int current = -1;
    int first = -1;
    int turns = 0;  // turns of the human's seat in this deal
    int streak = -1;
    bool dealing = false;
    bool dealOver = false;
    // The current seat has discarded and its turn passes after the pause the game shows
    // (`MatchRules::finish`); no seat may move meanwhile.
    bool passing = false;
    // The deal is one of a points match: the cards left in a hand at its end cost points.
    bool pointsMatch = false;

    bool operator==(const MatchState&) const = default;

    MatchPhase phase() const {
        return dealing ? MatchPhase::Dealing : dealOver ? MatchPhase::Over : MatchPhase::Playing;
    }
    // The seat that plays after seat.
    int seatAfter(int seat) const { return trevolo::seatAfter(players, seat); }
    // The number of cards a seat holds.
    int handSize(int seat) const { return int(seats[seat].hand.size()); }
    // No card is between two places.
    bool atRest() const;
    // Leaves out the cards on their way, which the scene's lists cannot tell from lost ones.
    void dropArrivals();
};

}  // namespace trevolo
