// The computer's whole turn: look at the discard pile, draw, win back jokers, lay melds,
// attach, discard. Its choices come from the match state (NormalePolicy); it plays them
// through the same match routines as the human's taps and spaces its steps with fixed waits
// so that the human can follow each move.
#include "computer/ComputerTurn.h"

#include <algorithm>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckPl.h"
#include "cards/UtilGame.h"
#include "computer/NormalePolicy.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"
#include "rules/CardValue.h"

namespace trevolo {

namespace {

using CodeList = std::vector<int>;

int codeOf(const Card* c) {
    return CardValue::of(*c).code;
}

CodeList codesOf(const std::vector<Card*>& cards) {
    CodeList codes;
    for (const Card* c : cards)
        codes.push_back(codeOf(c));
    return codes;
}

// The hand's card with the code, or none.
Card* cardIn(DeckPl& hand, int code) {
    for (Card* c : hand.getAllCards()) {
        if (codeOf(c) == code)
            return c;
    }
    return nullptr;
}

}  // namespace

Sequence normaleTurn(Giocatore& seat) {
    MgrGame& mgr = *seat.mgrGame;
    DeckPl& hand = *seat.getDeckPl();
    const int me = mgr.idxCurrPl();
    // Once the deal has ended the turn stops at its next step, so it never acts on the
    // finished deal nor on the cards of the next one.
    const auto dealOver = [&mgr] { return mgr.isDealOver(); };
    // The match as it is now, read into one value the whole turn long.
    MatchState now;
    const auto look = [&mgr, &now]() -> const MatchState& {
        mgr.readState(now);
        return now;
    };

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
    if (!top || !seat.getAperturaOk()) {
        co_await waitSeconds(1.8);
    } else {
        useDiscard = NormalePolicy::takesDiscard(look(), me);
        co_await waitSeconds(0.3);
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

    // Win back every table joker that one of the cards can replace.
    if (seat.getAperturaOk()) {
        // Read once and again after each try: nothing else changes the match between.
        look();
        for (int code : codesOf(hand.getAllCards())) {
            // A card already given for a joker lies on the table now: giving it twice
            // would put it in two melds.
            Card* c = cardIn(hand, code);
            if (!c || NormalePolicy::jokerColumnFor(now, code) == -1)
                continue;
            if (mgr.chkGetJollyAuto(c)) {
                mgr.engine().log().write("GET JOLLY");
                co_await waitSeconds(8);
                if (dealOver())
                    co_return;
            }
            look();
        }
    }

    // Lay the best melds of the hand; an opening needs 40 points.
    const std::vector<CodeList> melds = NormalePolicy::meldsToLay(look(), me);
    if (!melds.empty()) {
        mgr.markOpened(seat);
        std::vector<std::vector<Card*>> comb;
        for (const CodeList& meld : melds) {
            std::vector<Card*>& cards = comb.emplace_back();
            for (int code : meld) {
                Card* c = cardIn(hand, code);
                c->setSelect();
                cards.push_back(c);
            }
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
    CodeList keep;
    if (hand.getNunCardDeck() >= 2 && mgr.getNumeroComTavolo() > 0) {
        bool attached = true;
        while (attached) {
            const CodeList cards = codesOf(hand.getAllCards());
            if (cards.size() == 1)
                break;
            attached = false;
            bool oneLeft = false;
            // Read once and again after each attach: nothing else changes the match between.
            look();
            for (std::size_t i = 0; i < cards.size() && !oneLeft; ++i) {
                if (UtilGame::getRealValCard(cards[i]) == Card::VAL_JOLLY && cards.size() > 2)
                    continue;
                if (NormalePolicy::attachColumnFor(now, cards[i]) == -1)
                    continue;
                if (!seat.getAperturaOk()) {
                    keep.push_back(cards[i]);
                    continue;
                }
                mgr.clickAppoggioAuto(cardIn(hand, cards[i]));
                attached = true;
                co_await waitSeconds(0.7);
                if (dealOver())
                    co_return;
                oneLeft = hand.getNunCardDeck() == 1;
                look();
            }
            if (oneLeft)
                break;
        }
    }

    // Choose the discard and end the turn with the table routine.
    if (hand.getNunCardDeck() == 0)
        co_return;
    cardIn(hand, NormalePolicy::discardFor(look(), me, keep))->setSelect();
    co_await waitSeconds(0.5);
    if (dealOver())
        co_return;
    mgr.startClickTable();
}

}  // namespace trevolo
