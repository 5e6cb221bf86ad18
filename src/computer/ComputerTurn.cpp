// The computer's whole turn: look at the discard pile, draw, win back jokers, lay melds,
// attach, discard. It plays through the same match routines as the human's taps and
// spaces its steps with fixed waits so that the human can follow each move.
#include "computer/ComputerTurn.h"

#include <algorithm>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckPl.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"
#include "rules/Trevolo.h"

namespace trevolo {

namespace {

using CardList = std::vector<Card*>;

bool sameCard(const Card& a, const Card& b) {
    return a.valore == b.valore && a.seme == b.seme && a.dorso == b.dorso;
}

bool inList(const CardList& cards, const Card* c) {
    return std::find(cards.begin(), cards.end(), c) != cards.end();
}

}  // namespace

Sequence normaleTurn(Giocatore& seat) {
    MgrGame& mgr = *seat.mgrGame;
    DeckPl* myDeck = seat.getDeckPl();
    bool& aperturaOk = seat.aperturaOk;
    // Once the deal has ended the turn stops at its next step, so it never acts on the
    // finished deal nor on the cards of the next one.
    const auto dealOver = [&mgr] { return mgr.isDealOver(); };
    const auto refresh = [myDeck](CardList& cs) { cs = myDeck->getAllCards(); };
    const auto holds = [myDeck](const Card* c) { return inList(myDeck->getAllCards(), c); };

    CardList cs;
    CardList koCardS;
    std::vector<CardList> comb;

    co_await waitSeconds(0.8);
    if (dealOver())
        co_return;

    // Look at the discard pile's top card; take it only when it is worth it.
    Card* top = mgr.lookDiscardCard();
    // The top card is held across waits: through a handle, so a card gone meanwhile is
    // never touched.
    const bool tracked = top && top->hasNode();
    Handle<Card> discardC = tracked ? Handle<Card>(top) : Handle<Card>();
    bool useDiscard = false;
    if (!top || !aperturaOk) {
        co_await waitSeconds(1.8);
    } else {
        refresh(cs);
        cs.push_back(top);
        comb = Trevolo::findCombinazionaAuto(cs, koCardS, false);
        for (const CardList& meld : comb) {
            for (const Card* c : meld)
                useDiscard = useDiscard || sameCard(*c, *top);
        }
        co_await waitSeconds(0.3);
        if (dealOver())
            co_return;
        if (tracked)
            top = discardC.get();
        if (top && mgr.lookDiscardCard() == top && !useDiscard) {
            if (mgr.verifyAppoggioAuto(top) == 0)
                useDiscard = true;
            else if (mgr.chkJollyAuto(top))
                useDiscard = true;
        }
        if (!top || mgr.lookDiscardCard() != top)
            useDiscard = false;
        co_await waitSeconds(1.8);
        if (dealOver())
            co_return;
        if (useDiscard) {
            mgr.startClickDiscardCard();
            co_await waitSeconds(1.8);
            if (dealOver())
                co_return;
        }
    }

    if (!useDiscard) {
        mgr.getNextCard();
        co_await waitSeconds(2.5);
        if (dealOver())
            co_return;
    }

    // Win back every table joker that one of the cards can replace.
    if (aperturaOk) {
        refresh(cs);
        for (std::size_t i = 0; i < cs.size(); ++i) {
            // A card already given for a joker lies on the table now: giving it twice
            // would put it in two melds.
            if (!holds(cs[i]))
                continue;
            if (mgr.chkGetJollyAuto(cs[i])) {
                mgr.engine().log().write("GET JOLLY");
                co_await waitSeconds(8);
                if (dealOver())
                    co_return;
            }
        }
    }

    // Lay the best melds of the hand; an opening needs 40 points.
    refresh(cs);
    comb = Trevolo::findCombinazionaAuto(cs, koCardS, !aperturaOk);
    if (!comb.empty()) {
        aperturaOk = true;
        for (const CardList& meld : comb) {
            for (Card* c : meld)
                c->setSelect();
        }
        co_await waitSeconds(1.5);
        if (dealOver())
            co_return;
        // The table routine lays exactly these melds, so no selected card is left behind.
        mgr.engine().start(mgr.node(), mgr.clickTableCore(comb));
        co_await waitSeconds(1.5);
        if (dealOver())
            co_return;
    }

    // Attach every card that fits a table meld, keeping one card for the discard.
    refresh(cs);
    CardList ctGoodApp;
    if (cs.size() >= 2 && mgr.getNumeroComTavolo() > 0) {
        bool chkAtt = true;
        while (chkAtt) {
            refresh(cs);
            if (cs.size() == 1)
                break;
            chkAtt = false;
            bool oneLeft = false;
            for (std::size_t i = 0; i < cs.size() && !oneLeft; ++i) {
                if (cs[i]->valore == Card::VAL_JOLLY && cs.size() > 2)
                    continue;
                const int r = mgr.clickAppoggioAuto(cs[i]);
                if (r == 1) {
                    ctGoodApp.push_back(cs[i]);
                } else if (r == 0) {
                    chkAtt = true;
                    co_await waitSeconds(0.7);
                    if (dealOver())
                        co_return;
                    oneLeft = myDeck->getNunCardDeck() == 1;
                }
            }
            if (oneLeft)
                break;
        }
    }

    // Choose the discard and end the turn with the table routine.
    refresh(cs);
    if (cs.empty())
        co_return;
    seat.findDiscardCard(cs, ctGoodApp);
    co_await waitSeconds(0.5);
    if (dealOver())
        co_return;
    mgr.startClickTable();
}

}  // namespace trevolo
