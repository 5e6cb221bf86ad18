#include <string>

#include "cards/UtilGame.h"
#include "match/MatchRules.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "messages/MgrMessage.h"
#include "names/PrefKeys.h"
#include "names/SceneNames.h"

namespace trevolo {

bool MgrGame::acceptsTaps() const {
    return !match_.dealing && !match_.dealOver && !match_.passing && match_.current != -1 &&
           !players[match_.current]->isAutomatic();
}

void MgrGame::TapGate::getNextCard() {
    if (mgr_.match_.dealing)
        mgr_.hurryDeal();
    else if (mgr_.acceptsTaps())
        mgr_.getNextCard();
}

void MgrGame::TapGate::startClickDiscardCard() {
    if (mgr_.acceptsTaps())
        mgr_.clickDiscardCard();
}

void MgrGame::TapGate::startClickAppoggio(int idxCol) {
    if (mgr_.acceptsTaps() && mgr_.match_.toColumns.empty())
        mgr_.clickAppoggio(idxCol);
}

void MgrGame::TapGate::startClickTable() {
    if (mgr_.acceptsTaps())
        mgr_.clickTable();
}

void MgrGame::showMessage(const Words& msg) {
    if (mgrMessage)
        mgrMessage->displayMessage(say(engine().prefs(), msg), currentPlayer().isAutomatic());
}

void MgrGame::showRefusal(const Refusal& refusal) {
    if (!refusal.silent())
        showMessage(*refusal.words);
}

void MgrGame::endDeal(int plWinner) {
    match_.dealOver = true;
    if (mgrMessage)
        mgrMessage->finePartita(plWinner, match_.turns, match_.streak, statsType());
    raise(plWinner == -1 ? MatchEvent::Kind::StockEmpty : MatchEvent::Kind::DealWon, plWinner, {});
    if (onDealEnd)
        onDealEnd(plWinner);
}

void MgrGame::startNexPl(bool isStart) {
    if (match_.dealOver || match_.current == -1)
        return;
    const int ending = match_.current;
    const SeatState& seat = match_.seats[ending];
    // A seat with no card left has gone out, even as its turn would begin.
    if (isStart && (!seat.hand.empty() || !seat.arriving.empty())) {
        MatchRules::beginTurn(match_);
        showTurnStarted(true);
        return;
    }
    std::vector<MatchEvent> events;
    MatchRules::endTurn(match_, &events);
    showTurnEnd(ending, events);
}

void MgrGame::showTurnEnd(int ending, const std::vector<MatchEvent>& events) {
    for (const MatchEvent& e : events) {
        if (e.kind == MatchEvent::Kind::DealWon) {
            Engine& en = engine();
            en.log().write("VINCE GIOCATORE " + std::to_string(ending) + " !!!!  Numero turni [" +
                           std::to_string(match_.turns) + "]");
            MgrDbFile::incrStatistiche(en.files(), en.log(), statsType(), ending == 0 ? 2 : 3);
            endDeal(ending);
        } else if (e.kind == MatchEvent::Kind::TurnStarted) {
            players[ending]->reSortDeck();
            sortRecordedHand(ending);
            showTurnStarted(false);
        }
    }
}

void MgrGame::showTurnStarted(bool first) {
    engine().prefs().setInt(prefkeys::kIdxCurrPl, match_.current);
    ++turnSerial_;
    Giocatore& seat = currentPlayer();
    seat.setPesca(false);
    myTable->setPlayActive(match_.current, seat.isAutomatic());
    events_.raise(MatchEvent(MatchEvent::Kind::TurnStarted, match_.current, {}, -1, first));
    if (seat.isAutomatic() && startComputerTurn)
        startComputerTurn(seat);
}

void MgrGame::getNextCard() {
    if (match_.current == -1 || match_.dealOver)
        return;
    const int seatIdx = match_.current;
    const MatchRules::Outcome out = MatchRules::apply(match_, Move::draw());
    if (!out.accepted())
        return;
    noteMove(Move::draw());
    if (out.events.front().kind == MatchEvent::Kind::StockEmpty) {
        endDeal(-1);
        return;
    }
    Giocatore& seat = *players[seatIdx];
    const bool human = !seat.isAutomatic();
    Card* c = getNextCard(node(), seat.getOrient(), human, human);
    if (!c) {
        endDeal(-1);
        return;
    }
    sendOnItsWay(seatIdx);
    c->addCardDeck(handAnchorX(seatIdx), handAnchorY(seatIdx), false, seat.getDeckPl());
    seat.setPesca(true);
    events_.raise(out.events.front());
}

void MgrGame::showTaken(const MatchEvent& e) {
    Giocatore& seat = *players[e.seat];
    const bool human = !seat.isAutomatic();
    sendOnItsWay(e.seat);
    discardArea->getDiscardCard(handAnchorX(e.seat), handAnchorY(e.seat), seat.getOrient(), human,
                                human, seat.getDeckPl());
    seat.setPesca(true);
    events_.raise(e);
}

void MgrGame::showDiscarded(const MatchEvent& e) {
    Card* c = players[e.seat]->getDiscardCard();
    discardArea->discardCard(c, isSideSeat(e.seat));
    events_.raise(e);
}

void MgrGame::passTurnNow(const MatchRules::Pending& pending) {
    const int ending = match_.current;
    showTurnEnd(ending, MatchRules::finish(match_, pending));
}

void MgrGame::clickDiscardCard() {
    engine().start(node(), clickDiscardCardCore());
}

Sequence MgrGame::clickDiscardCardCore() {
    if (match_.current == -1 || match_.dealOver || match_.passing)
        co_return;
    const Giocatore& seat = currentPlayer();
    const SeatState& me = match_.seats[match_.current];
    // Before the draw the pile's top card is taken; after it, the one selected card goes.
    Move move = Move::takeDiscard();
    if (me.drawn) {
        move.kind = Move::Kind::Discard;
        for (const Card* c : seat.getCardsSel())
            move.cards.push_back(CardValue::of(*c).code);
    }
    const bool waits = me.drawn || me.opened;
    const MatchRules::Outcome out = MatchRules::apply(match_, move, MatchRules::Pace::AsShown);
    if (out.refused) {
        showRefusal(*out.refused);
        if (waits)
            co_await waitSeconds(1.5);
        co_return;
    }
    noteMove(move);
    if (move.kind == Move::Kind::TakeDiscard) {
        showTaken(out.events.front());
    } else {
        showDiscarded(out.events.front());
        // Onto the pile, the turn passes at once.
        passTurnNow(*out.pending);
    }
    co_await waitSeconds(1.5);
}

Card* MgrGame::lookDiscardCard() const {
    return discardArea->lookDiscardCard();
}

void MgrGame::clickHome() {
    engine().loadScene(kMenuScene);
}

void MgrGame::clickOrdinaCarte() {
    players[0]->reSortDeck();
    sortRecordedHand(0);
}

}  // namespace trevolo
