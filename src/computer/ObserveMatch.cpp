#include "computer/ObserveMatch.h"

#include "cards/UtilGame.h"
#include "match/MgrGame.h"

namespace trevolo {

namespace {

int codeOf(const Card& c) {
    return UtilGame::getCodeCard(c.valore, c.seme, c.dorso);
}

}  // namespace

Observation observeMatch(MgrGame& mgr, int seat) {
    Observation obs;
    obs.seat = seat;
    obs.players = mgr.numeroPl;
    Giocatore& me = *mgr.players[seat];
    for (const Card* c : me.getDeckPl()->getAllCards())
        obs.hand.push_back(codeOf(*c));
    obs.opened = me.getAperturaOk();
    obs.drawn = me.getPesca();
    for (int k = 0; k < mgr.getNumeroComTavolo(); ++k) {
        std::vector<TableCard> column;
        for (const Card* c : mgr.myTable->getColApp(k))
            column.push_back(
                {codeOf(*c), c->valoreOrd, c->mySemeOrder, c->valoreOrdFreez, c->mySemeOrderFreez});
        obs.table.push_back(std::move(column));
    }
    if (mgr.discardArea) {
        for (const Card* c : mgr.discardArea->disCards)
            obs.pile.push_back(codeOf(*c));
    }
    obs.history = mgr.pileHistory();
    for (int i = 0; i < 4; ++i) {
        const bool playing = mgr.numeroPl == 4 || i == 0 || i == 2;
        Giocatore& other = *mgr.players[i];
        obs.seats[i] = {playing, other.getDeckPl()->getNunCardDeck(), other.getAperturaOk()};
    }
    obs.stock = mgr.deckGame ? int(mgr.deckGame->cardDeck.size()) : 0;
    return obs;
}

}  // namespace trevolo
