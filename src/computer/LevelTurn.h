#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "match/MatchState.h"
#include "match/Move.h"

namespace trevolo {

// A choice that may take a level several frames: asked a little at a time while the turn
// waits, so that no frame runs long. The answer is the same however it is spread.
class Thinking {
  public:
    virtual ~Thinking() = default;
    virtual bool done() const = 0;
    // Thinks a little more: up to this many cards weighed.
    virtual void step(int cards) = 0;
    virtual Move answer() const = 0;
};

// A choice made at once.
class Answered : public Thinking {
  public:
    explicit Answered(Move move) : move_(std::move(move)) {}
    bool done() const override { return true; }
    void step(int) override {}
    Move answer() const override { return move_; }

  private:
    Move move_;
};

// A computer level's choices for one seat's turn, asked in the turn's order: every answer
// is a whole move, column included. One object serves one turn, so a level may remember
// what it chose earlier in the turn. The state is the match as it is when asked.
class LevelTurn {
  public:
    virtual ~LevelTurn() = default;
    // Before drawing, with the pile's top card there and the seat opened: take it or draw.
    virtual std::unique_ptr<Thinking> takeOrDraw(const MatchState& state, int seat) = 0;
    // After drawing, with the seat opened: the next joker to win back, none to stop.
    virtual std::optional<Move> nextJoker(const MatchState& state, int seat) = 0;
    // The melds to lay now, none to lay nothing.
    virtual std::optional<Move> layDown(const MatchState& state, int seat) = 0;
    // The next card to attach, none to stop.
    virtual std::optional<Move> nextAttach(const MatchState& state, int seat) = 0;
    // The discard that ends the turn.
    virtual std::unique_ptr<Thinking> discard(const MatchState& state, int seat) = 0;
};

bool holds(const std::vector<int>& hand, int code);

// Whether a level's turn may still attach: a card to keep for the discard, a column to take
// it, and fewer attaches than a sound turn ever makes.
bool mayAttachMore(const MatchState& state, int seat, int attaches);

// The attach of the chosen card to the first column it fits, counted in `attaches`; none
// when the seat does not hold it or no column takes it.
std::optional<Move> attachWhereItFits(const MatchState& state, int seat, int code, int& attaches);

// The next of these cards, from `next` on, that wins back a table joker, `next` moved past
// it; a card the seat no longer holds (given for an earlier joker) is passed over.
std::optional<Move> nextJokerWin(const MatchState& state, int seat, const std::vector<int>& cards,
                                 std::size_t& next);

// The melds as a lay-down; none for no melds.
std::optional<Move> layDownOf(std::vector<std::vector<int>> melds);

}  // namespace trevolo
