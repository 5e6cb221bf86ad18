#pragma once
// The Esperto as it played when frozen for the lab: a fixed opponent against which a stronger
// Esperto is measured. Never changed, never used by the game.
//
// The choices of the "Esperto" computer, each a function of what its seat may know. It keeps
// its melds, and the cards that would fit the table, in hand until it can go out (so the
// others have nothing to attach to and no joker to win back), opens as soon as it can with
// as little as the 40 points need (but not with both jokers while nobody is near going
// out), in the way that leaves the rest of its hand best and its joker least likely to be
// won back, takes the discard only when it is worth more than a blind draw, and discards what
// helps it least and the next seat least, counting the cards it has not seen: before the
// opening, keeping what may open at the next draw; after it, what may go out at the next.
#include <memory>
#include <vector>

#include "computer/Observation.h"

namespace trevolo::espertobase {

// Before drawing: take the discard pile's top card instead of drawing.
bool takeDiscard(const Observation& obs);
// Hand cards to give for table jokers, in the order to give them.
std::vector<int> jokerGifts(const Observation& obs);
// Melds to lay now (card codes); none to keep them in hand.
std::vector<std::vector<int>> meldsToLay(const Observation& obs);
// A hand card to attach to the table now, or -1: only on the turn it goes out.
int cardToAttach(const Observation& obs);
// The card that ends the turn; never the card taken from the pile this turn while the hand
// holds another.
int cardToDiscard(const Observation& obs);

// The two choices that weigh every card, worked out a few cards at a time so that a turn
// can spread its thinking over frames; the answer is the same however it is spread.
class Deliberation {
  public:
    static Deliberation takeDiscard(const Observation& obs);
    static Deliberation discard(const Observation& obs);
    // A choice already made, for a level that needs no time to think.
    static Deliberation answered(int answer);
    Deliberation(Deliberation&&) noexcept;
    Deliberation& operator=(Deliberation&&) noexcept;
    ~Deliberation();

    bool done() const;
    // Weighs up to this many more cards.
    void step(int cards);
    // Taking: 1 to take, 0 to draw. Discarding: the card.
    int answer() const;

  private:
    struct Work;
    explicit Deliberation(std::unique_ptr<Work> work);
    std::unique_ptr<Work> work_;
};

// CPU time of every choice made while recording (off unless asked), in microseconds.
void recordDecisionTimes(bool on);
const std::vector<double>& decisionMicros();

}  // namespace trevolo::espertobase
