#pragma once
#include <vector>

#include "match/MatchState.h"

namespace trevolo {

// The match's moves on a plain state, with the effects the match manager's routines have on
// the scene: the same cards move, the rules give table cards the same places, the turn and
// the deal end the same way. Each move is made by the current seat and assumes it is allowed
// (the callers choose it as the computer would); none reaches a scene.
class MatchMoves {
  public:
    using CodeList = std::vector<int>;

    // The stock's top card into the hand; with the stock empty the deal ends with no winner.
    // False when the deal has ended.
    static bool draw(MatchState& state);
    static void takeDiscard(MatchState& state);
    // The card takes the place of the column's joker, which joins the hand.
    static void winJoker(MatchState& state, int code, int column);
    // Opens the seat and lays the melds as new columns, as the computer's lay-down does: all
    // cards must be in the hand with one left over, and each meld must still be one.
    static void layMelds(MatchState& state, const std::vector<CodeList>& melds);
    // The card joins the first table meld it fits, as the computer's attach does.
    static void attach(MatchState& state, int code);
    // The card onto the pile; the turn passes or, with the hand empty, the seat has won.
    static void discard(MatchState& state, int code);
};

}  // namespace trevolo
