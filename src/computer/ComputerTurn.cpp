#include "computer/ComputerTurn.h"

#include <algorithm>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckPl.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"

namespace trevolo {

namespace {

// Cards weighed a frame while the turn thinks: one keeps the longest frame on a phone well
// inside its budget, and a whole hand still fits in the waits it thinks during.
constexpr int kCardsPerFrame = 1;

}  // namespace

Sequence computerTurn(MgrGame& mgr, int me, std::unique_ptr<LevelTurn> level) {
    Giocatore& seat = *mgr.players[me];
    DeckPl& hand = *seat.getDeckPl();
    // The match as it is at every step.
    const MatchState& now = mgr.record();
    // Once the deal has ended the turn stops at its next step, so it never acts on the
    // finished deal nor on the cards of the next one.
    const auto dealOver = [&mgr] { return mgr.isDealOver(); };
    const auto elapsedSince = [&mgr](double from) { return mgr.engine().time() - from; };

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
    if (!top || !now.seats[me].opened) {
        co_await waitSeconds(1.8);
    } else {
        // Thought over a few frames within the wait, so no frame runs long.
        std::unique_ptr<Thinking> take = level->takeOrDraw(now, me);
        const double from = mgr.engine().time();
        while (!take->done()) {
            take->step(kCardsPerFrame);
            if (!take->done())
                co_await nextFrame();
            if (dealOver())
                co_return;
        }
        useDiscard = take->answer().kind == Move::Kind::TakeDiscard;
        co_await waitSeconds(std::max(0.0, 0.3 - elapsedSince(from)));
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

    if (now.seats[me].opened) {
        while (const std::optional<Move> joker = level->nextJoker(now, me)) {
            if (!mgr.winJoker(joker->cards.front(), joker->column))
                continue;
            mgr.engine().log().write("GET JOLLY");
            co_await waitSeconds(8);
            if (dealOver())
                co_return;
        }
    }

    if (const std::optional<Move> layDown = level->layDown(now, me)) {
        std::vector<Card*> cards;
        for (const std::vector<int>& meld : layDown->melds) {
            for (int code : meld)
                cards.push_back(mgr.cardInHand(me, code));
        }
        // Melds of cards the hand does not hold, or that the rules refuse, are not laid.
        if (std::find(cards.begin(), cards.end(), nullptr) == cards.end() &&
            mgr.openLayDown(layDown->melds)) {
            for (Card* c : cards) {
                if (!c->isSelect())
                    c->setSelect();
            }
            co_await waitSeconds(1.5);
            if (dealOver())
                co_return;
            // The table routine lays exactly these melds, so no selected card is left behind.
            mgr.engine().start(mgr.node(), mgr.layMeldsCore());
            co_await waitSeconds(1.5);
            if (dealOver())
                co_return;
        }
    }

    while (const std::optional<Move> attach = level->nextAttach(now, me)) {
        if (!mgr.attachCard(attach->cards.front(), attach->column))
            break;
        co_await waitSeconds(0.7);
        if (dealOver())
            co_return;
    }

    // Choose the discard and end the turn with the table routine.
    if (hand.getAllCards().empty())
        co_return;
    std::unique_ptr<Thinking> choice = level->discard(now, me);
    const double from = mgr.engine().time();
    while (!choice->done()) {
        choice->step(kCardsPerFrame);
        if (!choice->done())
            co_await nextFrame();
        if (dealOver())
            co_return;
    }
    if (hand.getAllCards().empty())
        co_return;
    const Move out = choice->answer();
    Card* chosen = out.cards.empty() ? nullptr : mgr.cardInHand(me, out.cards.front());
    if (!chosen)
        chosen = hand.getAllCards().front();
    for (Card* c : hand.getAllCards()) {
        if (c->isSelect() != (c == chosen))
            c->setSelect();
    }
    co_await waitSeconds(std::max(0.0, 0.5 - elapsedSince(from)));
    if (dealOver())
        co_return;
    mgr.startClickTable();
}

}  // namespace trevolo
