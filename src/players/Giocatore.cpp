#include "players/Giocatore.h"

#include "names/PrefKeys.h"
#include "rules/Trevolo.h"

namespace trevolo {

void Giocatore::initGio(float xDeck, float yDeck, int orient, const std::string& nameD) {
    if (hasNode()) {
        Node& handObject = node().createChild(nameD);
        if (TYPE_DECK)
            TYPE_DECK(handObject);
        myDeck = handObject.get<DeckPl>();
        if (!myDeck)
            myDeck = &handObject.add<DeckPl>();
    } else {
        ownDeck_ = std::make_unique<DeckPl>();
        myDeck = ownDeck_.get();
    }
    myDeck->intDeck(xDeck, yDeck, orient);
    myX = xDeck;
    myY = yDeck;
    myOrient = orient;
}

void Giocatore::execTurno() {
    if (turnPlan)
        engine().start(node(), execTurnoCore());
}

Sequence Giocatore::execTurnoCore() {
    return turnPlan ? turnPlan() : Sequence();
}

void Giocatore::findDiscardCard(std::vector<Card*>& cs, std::vector<Card*>& ctGood) {
    const int idx = Trevolo::findDiscardCard(cs, ctGood);
    if (idx >= 0 && idx < int(cs.size()))
        cs[idx]->setSelect();
}

void Giocatore::resetPlayer() {
    pescaOK = false;
    aperturaOk = false;
    if (myDeck)
        myDeck->resetDeck();
}

void Giocatore::reSortDeck() {
    if (!myDeck)
        return;
    if (automatic) {
        myDeck->addCard(nullptr);
        return;
    }
    const int tipoOrder = hasNode() ? engine().prefs().getInt(prefkeys::kTipoOrder) : 0;
    myDeck->reSort(tipoOrder);
}

bool Giocatore::isWinner() const {
    return myDeck && myDeck->getNunCardDeck() == 0 && !myDeck->hasCardsArriving();
}

Card* Giocatore::getDiscardCard() {
    if (!myDeck)
        return nullptr;
    const std::vector<Card*> sel = myDeck->getCardSel();
    if (sel.size() != 1)
        return nullptr;
    myDeck->removeCardSel();
    return sel.front();
}

void Giocatore::getJolly(Card* c, float xEnd, float yEnd) {
    c->setValoreOrd(-1, -1);
    c->setMyCol(-1);
    c->setValoreOrdFreez();
    c->setDiscard(false);
    c->setIsSelect(!automatic);
    c->setVisible(!automatic);
    c->setOrienta(myOrient);
    c->addCardDeck(xEnd, yEnd, false, myDeck);
    c->setNoSelect();
}

std::vector<Card*> Giocatore::getCardsSel() const {
    return myDeck ? myDeck->getCardSel() : std::vector<Card*>{};
}

void Giocatore::remoCardSel() {
    if (myDeck)
        myDeck->removeCardSel();
}

void Giocatore::remoCard(const Card* c) {
    if (myDeck)
        myDeck->removeCard(c);
}

void Giocatore::removeCardGio(const std::vector<Card*>& cs) {
    if (myDeck)
        myDeck->removeCardGio(cs);
}

}  // namespace trevolo
