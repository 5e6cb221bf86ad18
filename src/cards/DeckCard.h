#pragma once
#include <vector>

#include "cards/MatchActions.h"
#include "platform/Node.h"

namespace trevolo {

// The stock: a shuffled list of card codes, top first, with its count label. A behaviour
// of the stock object, whose image lies in a child object.
class DeckCard : public Behaviour {
  public:
    // Where the stock lies during play; a drawn card starts its flight here too.
    static float xDeckGame;
    static float yDeckGame;

    void start() override;

    void initDeckCard(MatchActions* mgr);
    void positionDeck(float x, float y);
    void setTextCount(Node* c);
    void initMano();
    void preparaDeck();
    void startMano();
    void resetMano();
    // The top code, or -1 when the stock is empty.
    int getNextCard(bool visCount);
    // numPl rows of numCardPl codes, dealt one at a time in turn.
    std::vector<std::vector<int>> getDeckPl(int numPl, int numCardPl);
    void onTap();

    Node* myCount = nullptr;
    Node* myObj = nullptr;
    std::vector<int> cardDeck;
    MatchActions* mgrGame = nullptr;

  private:
    void showCount(bool visible);
};

}  // namespace trevolo
