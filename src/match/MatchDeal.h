#pragma once
#include <vector>

#include "match/MatchEvents.h"
#include "match/MatchState.h"

namespace trevolo {

// The deal on the state alone, step by step as the table deals it: the scene shows each
// step at the deal's pace.
class MatchDeal {
  public:
    // A card dealt, and the seat it goes to.
    struct Dealt {
        int seat = -1;
        int code = -1;
    };

    // A new deal of these cards, top first: all in the stock, the deal being dealt.
    static void begin(MatchState& state, std::vector<int> order);
    // The seat after the last deal's leader leads, and cardsEach cards go from the stock's
    // top to the seats in turn from it, each on its way into its hand. The cards in the
    // order dealt.
    static std::vector<Dealt> dealCards(MatchState& state, int cardsEach);
    // The stock's top card, face up, starts the pile and its history.
    static void turnUp(MatchState& state);
    // Play begins with the leader's turn.
    static MatchEvent beginPlay(MatchState& state);
    // The finished deal's summary is over: the next deal counts the human's turns from
    // zero.
    static void closeSummary(MatchState& state);
    // The table is cleared for the next deal: no card in a hand, a column or the pile, and
    // no seat has opened or drawn.
    static void clear(MatchState& state);
};

}  // namespace trevolo
