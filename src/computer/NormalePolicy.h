#pragma once
#include <vector>

#include "match/MatchState.h"

namespace trevolo {

// The choices of the specified computer, as functions of the match state and the seat that
// chooses. They read the seat's own hand, the table and the pile's top card: nothing hidden.
class NormalePolicy {
  public:
    using CodeList = std::vector<int>;

    // Whether to take the pile's top card rather than draw: an opened seat takes it when it
    // completes a meld of the hand, fits a table meld or wins back a table joker.
    static bool takesDiscard(const MatchState& state, int seat);
    // The first column whose joker the card wins back, or -1.
    static int jokerColumnFor(const MatchState& state, int code);
    // The melds to lay now, each in rank order; none when the hand has none to lay (before
    // the opening, none worth 40 points).
    static std::vector<CodeList> meldsToLay(const MatchState& state, int seat);
    // The first column the card fits, or -1.
    static int attachColumnFor(const MatchState& state, int code);
    // The card to discard; the cards of keep fit the table and are kept if possible.
    static int discardFor(const MatchState& state, int seat, const CodeList& keep);
};

}  // namespace trevolo
