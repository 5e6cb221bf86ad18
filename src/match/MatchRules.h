#pragma once
#include <optional>
#include <vector>

#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "match/Move.h"

namespace trevolo {

// The match's rules of play over a state alone: whether the seat whose turn it is may make
// a move now, and the move made. Nothing here reaches a scene; the scene turns taps into
// moves, asks these, and shows what they did.
class MatchRules {
  public:
    // What a move did: refused (with the banner's words), or the changes it made.
    struct Outcome {
        std::optional<Refusal> refused;
        std::vector<MatchEvent> events;

        bool accepted() const { return !refused; }
    };

    // None when the current seat may make the move now; otherwise why not, in the words
    // the human is shown.
    static std::optional<Refusal> judge(const MatchState& state, const Move& move);
    // Judges the move and, when it is allowed, makes it: a discard also ends the turn, and
    // the deal when the hand is empty; a draw from an empty stock ends the deal with no
    // winner. A refused move changes nothing.
    static Outcome apply(MatchState& state, const Move& move);
    // Every draw, pile take, discard, single-card attach and joker exchange the seat may
    // make now, and the lay-down its meld search finds; judge decides any other lay-down.
    // None when it is not the seat's turn.
    static std::vector<Move> legalMoves(const MatchState& state, int seat);
    // The current seat's turn passes, or, with its hand empty, it wins the deal.
    static void endTurn(MatchState& state, std::vector<MatchEvent>* events = nullptr);
};

}  // namespace trevolo
