#include <string>

#include "cards/UtilGame.h"
#include "match/MatchMoves.h"
#include "match/MatchRules.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "messages/MgrMessage.h"
#include "names/PrefKeys.h"
#include "names/SceneNames.h"

namespace trevolo {

bool MgrGame::acceptsTaps() const {
    return !match_.dealing && !match_.dealOver && !turnEnding_ && match_.current != -1 &&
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
    if (mgr_.acceptsTaps() && mgr_.jokersOutOfColumns_ == 0)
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
    turnEnding_ = false;
    if (mgrMessage)
        mgrMessage->finePartita(plWinner, match_.turns, match_.streak, statsType());
    raise(plWinner == -1 ? MatchEvent::Kind::StockEmpty : MatchEvent::Kind::DealWon, plWinner, {});
    if (onDealEnd)
        onDealEnd(plWinner);
}

void MgrGame::startNexPl(bool isStart) {
    if (match_.dealOver || match_.current == -1)
        return;
    Engine& e = engine();
    const int ending = match_.current;
    const SeatState& ended = match_.seats[ending];
    if (ended.hand.empty() && ended.arriving.empty()) {
        e.log().write("VINCE GIOCATORE " + std::to_string(ending) + " !!!!  Numero turni [" +
                      std::to_string(match_.turns) + "]");
        MatchMoves::endTurn(match_);
        MgrDbFile::incrStatistiche(e.files(), e.log(), statsType(), ending == 0 ? 2 : 3);
        endDeal(ending);
        return;
    }
    if (isStart) {
        MatchMoves::beginTurn(match_);
    } else {
        currentPlayer().reSortDeck();
        sortRecordedHand(ending);
        MatchMoves::endTurn(match_);
    }
    e.prefs().setInt(prefkeys::kIdxCurrPl, match_.current);
    turnEnding_ = false;
    ++turnSerial_;
    Giocatore& seat = currentPlayer();
    seat.setPesca(false);
    myTable->setPlayActive(match_.current, seat.isAutomatic());
    events_.raise(MatchEvent(MatchEvent::Kind::TurnStarted, match_.current, {}, -1, isStart));
    if (seat.isAutomatic() && startComputerTurn)
        startComputerTurn(seat);
}

void MgrGame::getNextCard() {
    if (match_.current == -1 || match_.dealOver)
        return;
    if (MatchRules::judge(match_, Move::draw()))
        return;
    Giocatore& seat = currentPlayer();
    const bool human = !seat.isAutomatic();
    noteMove(Move::draw());
    Card* c = getNextCard(node(), seat.getOrient(), human, human);
    if (!c) {
        endDeal(-1);
        return;
    }
    MatchMoves::draw(match_);
    sendOnItsWay(match_.current);
    c->addCardDeck(handAnchorX(match_.current), handAnchorY(match_.current), false,
                   seat.getDeckPl());
    seat.setPesca(true);
    raise(MatchEvent::Kind::CardDrawn, match_.current, {c});
}

void MgrGame::clickDiscardCard() {
    engine().start(node(), clickDiscardCardCore());
}

Sequence MgrGame::clickDiscardCardCore() {
    if (match_.current == -1 || match_.dealOver || turnEnding_)
        co_return;
    Giocatore& seat = currentPlayer();
    const bool human = !seat.isAutomatic();
    const SeatState& me = match_.seats[match_.current];
    // Before the draw the pile's top card is taken; after it, the one selected card goes.
    Move move = Move::takeDiscard();
    if (me.drawn) {
        move.kind = Move::Kind::Discard;
        for (const Card* c : seat.getCardsSel())
            move.cards.push_back(CardValue::of(*c).code);
    }
    const bool waits = me.drawn || me.opened;
    if (const std::optional<Refusal> refused = MatchRules::judge(match_, move)) {
        showRefusal(*refused);
        if (waits)
            co_await waitSeconds(1.5);
        co_return;
    }
    noteMove(move);
    if (move.kind == Move::Kind::TakeDiscard) {
        MatchMoves::takeDiscard(match_);
        sendOnItsWay(match_.current);
        Card* taken =
            discardArea->getDiscardCard(handAnchorX(match_.current), handAnchorY(match_.current),
                                        seat.getOrient(), human, human, seat.getDeckPl());
        seat.setPesca(true);
        raise(MatchEvent::Kind::DiscardTaken, match_.current, {taken});
    } else {
        Card* c = seat.getDiscardCard();
        MatchMoves::throwAway(match_, move.cards.front());
        discardArea->discardCard(c, isVerticalSeat());
        raise(MatchEvent::Kind::Discarded, match_.current, {c});
        startNexPl(false);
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
