#pragma once
#include <vector>

#include "cards/Card.h"
#include "cards/MatchActions.h"
#include "platform/Node.h"

namespace trevolo {

class DeckPl;

// The face-up discard pile, bottom first.
class DiscardArea : public Behaviour {
  public:
    static float xDiscard;
    static float yDiscard;

    void setMgrGame(MatchActions* mgr);
    void discardCard(Card* c, bool isVertical);
    // On top of the pile at once, with no flight (a match shown at rest).
    void showCard(Card* c);
    // Takes the top card and flies it to (xNew, yNew), joining deck on arrival; none when
    // the pile is empty.
    Card* getDiscardCard(float xNew, float yNew, int orienta, bool isVisible, bool isSelect,
                         DeckPl* deck);
    // The top card, left in place; none when the pile is empty.
    Card* lookDiscardCard() const;
    // Destroys every card of the pile.
    void reset();

    std::vector<Card*> disCards;
    MatchActions* mgrGame = nullptr;
    int idxOrder = 100;
};

}  // namespace trevolo
