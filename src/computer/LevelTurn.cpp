// A level's turn: the specified turn's steps and waits, through the same match routines,
// with each choice asked of the level over a fresh observation of the seat.
#include "computer/LevelTurn.h"

#include <algorithm>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckPl.h"
#include "cards/UtilGame.h"
#include "computer/ObserveMatch.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"

namespace trevolo {

namespace {

// Attaches in one turn never come near this; it only bounds a turn that went wrong.
constexpr int kMaxAttaches = 40;
// Cards weighed a frame while the turn thinks: one keeps the longest frame on a phone well
// inside its budget, and a whole hand still fits in the waits it thinks during.
constexpr int kCardsPerFrame = 1;

int seatIndex(const MgrGame& mgr, const Giocatore& seat) {
    for (int i = 0; i < 4; ++i) {
        if (mgr.players[i] == &seat)
            return i;
    }
    return 0;
}

Card* cardIn(DeckPl& hand, int code) {
    for (Card* c : hand.getAllCards()) {
        if (UtilGame::getCodeCard(c->valore, c->seme, c->dorso) == code)
            return c;
    }
    return nullptr;
}

}  // namespace

Sequence levelTurn(Giocatore& seat, LevelChoices choices) {
    MgrGame& mgr = *seat.mgrGame;
    DeckPl* myDeck = seat.getDeckPl();
    const int me = seatIndex(mgr, seat);
    const auto dealOver = [&mgr] { return mgr.isDealOver(); };
    const auto observe = [&mgr, me] { return observeMatch(mgr, me); };

    co_await waitSeconds(0.8);
    if (dealOver())
        co_return;

    Card* top = mgr.lookDiscardCard();
    const bool tracked = top && top->hasNode();
    Handle<Card> discardC = tracked ? Handle<Card>(top) : Handle<Card>();
    bool useDiscard = false;
    if (!top || !seat.aperturaOk) {
        co_await waitSeconds(1.8);
    } else {
        // Weighed a few cards a frame within the specified wait, so no frame runs long.
        esperto::Deliberation take = choices.takeDiscard(observe());
        const double from = mgr.engine().time();
        while (!take.done()) {
            take.step(kCardsPerFrame);
            if (!take.done())
                co_await nextFrame();
            if (dealOver())
                co_return;
        }
        useDiscard = take.answer() == 1;
        co_await waitSeconds(std::max(0.0, 0.3 - (mgr.engine().time() - from)));
        if (dealOver())
            co_return;
        if (tracked)
            top = discardC.get();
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

    if (seat.aperturaOk) {
        for (int code : choices.jokerGifts(observe())) {
            Card* c = cardIn(*myDeck, code);
            if (c && mgr.chkGetJollyAuto(c)) {
                mgr.engine().log().write("GET JOLLY");
                co_await waitSeconds(8);
                if (dealOver())
                    co_return;
            }
        }
    }

    const std::vector<std::vector<int>> codes = choices.meldsToLay(observe());
    std::vector<std::vector<Card*>> comb;
    for (const std::vector<int>& meld : codes) {
        std::vector<Card*> cards;
        for (int code : meld) {
            if (Card* c = cardIn(*myDeck, code))
                cards.push_back(c);
        }
        if (cards.size() != meld.size()) {
            comb.clear();
            break;
        }
        comb.push_back(cards);
    }
    if (!comb.empty()) {
        mgr.markOpened(seat);
        for (const auto& meld : comb) {
            for (Card* c : meld) {
                if (!c->isSelect())
                    c->setSelect();
            }
        }
        co_await waitSeconds(1.5);
        if (dealOver())
            co_return;
        mgr.engine().start(mgr.node(), mgr.clickTableCore(comb));
        co_await waitSeconds(1.5);
        if (dealOver())
            co_return;
    }

    for (int n = 0; n < kMaxAttaches; ++n) {
        if (myDeck->getNunCardDeck() < 2 || mgr.getNumeroComTavolo() == 0)
            break;
        Card* c = cardIn(*myDeck, choices.cardToAttach(observe()));
        if (!c || mgr.clickAppoggioAuto(c) != 0)
            break;
        co_await waitSeconds(0.7);
        if (dealOver())
            co_return;
    }

    if (myDeck->getAllCards().empty())
        co_return;
    esperto::Deliberation choice = choices.discard(observe());
    const double from = mgr.engine().time();
    while (!choice.done()) {
        choice.step(kCardsPerFrame);
        if (!choice.done())
            co_await nextFrame();
        if (dealOver())
            co_return;
    }
    if (myDeck->getAllCards().empty())
        co_return;
    Card* out = cardIn(*myDeck, choice.answer());
    if (!out)
        out = myDeck->getAllCards().front();
    for (Card* c : myDeck->getAllCards()) {
        if (c->isSelect() != (c == out))
            c->setSelect();
    }
    co_await waitSeconds(std::max(0.0, 0.5 - (mgr.engine().time() - from)));
    if (dealOver())
        co_return;
    mgr.startClickTable();
}

}  // namespace trevolo
