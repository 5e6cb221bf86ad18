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

    // The next seat's turn begins; or, with the current seat's hand empty, it has won the
    // deal (true), and a human winner's streak grows.
    static bool endTurn(MatchState& state);
    // The current seat's turn begins: it has not drawn, and the human's turns are counted.
    static void beginTurn(MatchState& state);

    // The steps of those moves as the match manager takes them in play, where a turn's
    // end waits for its banner and cards take time to land.

    // The stock's top card, face up, starts the pile and its history.
    static void turnUp(MatchState& state);
    // One meld from the current seat's hand as a new column; false, laying nothing, when
    // the cards make no meld.
    static bool layMeld(MatchState& state, const CodeList& meld);
    // The first column the card fits, or -1; nothing moves.
    static int columnFor(const MatchState& state, int code);
    // The cards join the column as one meld; false, moving nothing, when they make none.
    static bool attachAll(MatchState& state, const CodeList& codes, int column);
    // The first half of a joker exchange: the card leaves the hand on its way into the
    // column, and the joker leaves the column. The joker's code, or -1 when the card takes
    // the place of no joker there.
    static int liftJoker(MatchState& state, int code, int column);
    // The second half: the cards on their way into the column join it.
    static void layAgain(MatchState& state, int column);
    // The card from the current seat's hand onto the pile; the turn has not passed yet.
    static void throwAway(MatchState& state, int code);
    // A hand in a sort's order: 1 by rank, 2 by suit; any other order leaves it as it is.
    static void sortHand(CodeList& hand, int order);
};

}  // namespace trevolo
