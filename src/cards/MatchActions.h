#pragma once

namespace trevolo {

// What the cards and the stock ask of the match manager when they are tapped. The match
// manager implements it; the cards know nothing else of the match.
class MatchActions {
  public:
    virtual ~MatchActions() = default;
    // The current seat's draw from the stock: MgrGame.getNextCard().
    virtual void getNextCard() = 0;
    // Starts clickDiscardCardCore as a timed sequence on the match manager.
    virtual void startClickDiscardCard() = 0;
    // Starts clickAppoggioCore(idxCol) as a timed sequence on the match manager.
    virtual void startClickAppoggio(int idxCol) = 0;
};

}  // namespace trevolo
