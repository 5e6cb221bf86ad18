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
    // When the parts of a move that the game shows after a pause happen: at once (plain
    // playouts, replays), or when the scene has shown what led to them and makes them with
    // `finish`, the state waiting for them meanwhile.
    enum class Pace { AtOnce, AsShown };
    // A part of a move still to come: a discard's turn passing (the state is `passing`
    // meanwhile), a joker exchange's column laid again with the card on its way into it, or
    // the melds of a lay-down whose seat has opened already, laid once they have been shown
    // raised in the hand.
    struct Pending {
        enum class Kind { PassTurn, LayAgain, LayMelds };
        Kind kind = Kind::PassTurn;
        int column = -1;
        std::vector<Move::CodeList> melds;

        bool operator==(const Pending&) const = default;
    };
    // What a move did: refused (with the banner's words), or the changes it made and what
    // is still to come.
    struct Outcome {
        std::optional<Refusal> refused;
        std::vector<MatchEvent> events;
        std::optional<Pending> pending;

        bool accepted() const { return !refused; }
    };

    // None when the current seat may make the move now; otherwise why not, in the words
    // the human is shown.
    static std::optional<Refusal> judge(const MatchState& state, const Move& move);
    // Judges the move and, when it is allowed, makes it: a discard also ends the turn, and
    // the deal when the hand is empty; a draw from an empty stock ends the deal with no
    // winner. A refused move changes nothing. Paced as shown, a discard leaves the turn to
    // pass, a joker exchange its column to be laid again and a lay-down its melds to be
    // laid, by `finish`.
    static Outcome apply(MatchState& state, const Move& move, Pace pace = Pace::AtOnce);
    // The part of a move left pending: the turn passes (events: the next turn started, or
    // the deal won), the column takes the card on its way (no events), or the melds still
    // held are laid (the melds laid).
    static std::vector<MatchEvent> finish(MatchState& state, const Pending& pending);
    // Every draw, pile take, discard, single-card attach and joker exchange the seat may
    // make now, and the lay-down its meld search finds; judge decides any other lay-down.
    // None when it is not the seat's turn.
    static std::vector<Move> legalMoves(const MatchState& state, int seat);
    // The current seat's turn passes, or, with its hand empty, it wins the deal.
    static void endTurn(MatchState& state, std::vector<MatchEvent>* events = nullptr);
    // The current seat's turn begins: it has not drawn yet.
    static void beginTurn(MatchState& state);
};

}  // namespace trevolo
