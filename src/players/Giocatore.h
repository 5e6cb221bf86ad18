#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckPl.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace trevolo {

// One of the four seats: its hand and its per-deal flags.
class Giocatore : public Behaviour {
  public:
    static constexpr int VAL_JOLLY = 14;

    // Dresses a new hand object before the hand behaviour is added to it; may be empty.
    std::function<void(Node&)> TYPE_DECK;
    DeckPl* myDeck = nullptr;
    bool aperturaOk = false;
    float myX = -1;
    float myY = -1;
    int myOrient = -1;
    bool pescaOK = false;
    bool automatic = true;

    void initGio(float xDeck, float yDeck, int orient, const std::string& nameD);
    void resetPlayer();
    void reSortDeck();
    bool isWinner() const;
    // The one selected card, taken out of the hand; none unless exactly one is selected.
    Card* getDiscardCard();
    // Brings a joker taken back from the table into this hand.
    void getJolly(Card* c, float xEnd, float yEnd);
    // How the computer plays this seat's turns (a timed sequence); set by the match manager.
    std::function<Sequence()> turnPlan;
    // The computer's turn, run by this seat; execTurno starts it.
    void execTurno();
    Sequence execTurnoCore();
    // Selects the card of cs to discard; the cards of ctGood are kept.
    void findDiscardCard(std::vector<Card*>& cs, std::vector<Card*>& ctGood);

    void setAutomatic(bool val) { automatic = val; }
    bool isAutomatic() const { return automatic; }
    void setPesca(bool val) { pescaOK = val; }
    bool getPesca() const { return pescaOK; }
    void setAperturaOk(bool val) { aperturaOk = val; }
    bool getAperturaOk() const { return aperturaOk; }
    int getOrient() const { return myOrient; }
    float getDecX() const { return myX; }
    float getDecY() const { return myY; }
    DeckPl* getDeckPl() const { return myDeck; }

    std::vector<Card*> getCardsSel() const;
    void remoCardSel();
    void remoCard(const Card* c);
    void removeCardGio(const std::vector<Card*>& cs);

  private:
    // The hand of a seat that has no scene object (rules tools, tests).
    std::unique_ptr<DeckPl> ownDeck_;
};

}  // namespace trevolo
