#include <string>

#include "cards/UtilGame.h"
#include "match/MatchMoves.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "messages/MgrMessage.h"
#include "names/PrefKeys.h"
#include "names/SceneNames.h"

namespace trevolo {

bool MgrGame::acceptsTaps() const {
    return !dealing_ && !dealOver_ && !turnEnding_ && idxCurrPl != -1 &&
           !players[idxCurrPl]->isAutomatic();
}

void MgrGame::TapGate::getNextCard() {
    if (mgr_.dealing_)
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

void MgrGame::endDeal(int plWinner) {
    dealOver_ = true;
    turnEnding_ = false;
    if (mgrMessage)
        mgrMessage->finePartita(plWinner, numeroTurni, numVinCons, statsType());
    raise(plWinner == -1 ? MatchEvent::Kind::StockEmpty : MatchEvent::Kind::DealWon, plWinner, {});
    if (onDealEnd)
        onDealEnd(plWinner);
}

void MgrGame::startNexPl(bool isStart) {
    if (dealOver_ || idxCurrPl == -1)
        return;
    Engine& e = engine();
    // A seat whose last cards are still on their way has not gone out.
    const SeatState& ending = match_.seats[idxCurrPl];
    if (ending.hand.empty() && ending.arriving.empty()) {
        e.log().write("VINCE GIOCATORE " + std::to_string(idxCurrPl) + " !!!!  Numero turni [" +
                      std::to_string(numeroTurni) + "]");
        if (idxCurrPl == 0) {
            numVinCons = numVinCons == -1 ? 1 : numVinCons + 1;
            MgrDbFile::incrStatistiche(e.files(), e.log(), statsType(), 2);
        } else {
            numVinCons = -1;
            MgrDbFile::incrStatistiche(e.files(), e.log(), statsType(), 3);
        }
        endDeal(idxCurrPl);
        return;
    }
    if (!isStart) {
        currentPlayer().reSortDeck();
        sortRecordedHand(idxCurrPl);
        if (numeroPl == 4)
            idxCurrPl = idxCurrPl + 1 > 3 ? 0 : idxCurrPl + 1;
        else
            idxCurrPl = idxCurrPl == 0 ? 2 : 0;
    }
    e.prefs().setInt(prefkeys::kIdxCurrPl, idxCurrPl);
    if (idxCurrPl == 0)
        ++numeroTurni;
    turnEnding_ = false;
    ++turnSerial_;
    Giocatore& seat = currentPlayer();
    seat.setPesca(false);
    match_.seats[idxCurrPl].drawn = false;
    myTable->setPlayActive(idxCurrPl, seat.isAutomatic());
    events_.raise(MatchEvent(MatchEvent::Kind::TurnStarted, idxCurrPl, {}, -1, isStart));
    if (seat.isAutomatic() && startComputerTurn)
        startComputerTurn(seat);
}

void MgrGame::getNextCard() {
    if (idxCurrPl == -1 || dealOver_)
        return;
    Giocatore& seat = currentPlayer();
    if (seat.getPesca())
        return;
    const bool human = !seat.isAutomatic();
    Card* c = getNextCard(node(), seat.getOrient(), human, human);
    if (!c) {
        endDeal(-1);
        return;
    }
    MatchMoves::draw(record());
    sendOnItsWay(idxCurrPl);
    c->addCardDeck(handAnchorX(idxCurrPl), handAnchorY(idxCurrPl), false, seat.getDeckPl());
    seat.setPesca(true);
    raise(MatchEvent::Kind::CardDrawn, idxCurrPl, {c});
}

void MgrGame::clickDiscardCard() {
    engine().start(node(), clickDiscardCardCore());
}

Sequence MgrGame::clickDiscardCardCore() {
    if (idxCurrPl == -1 || dealOver_ || turnEnding_)
        co_return;
    Giocatore& seat = currentPlayer();
    const bool human = !seat.isAutomatic();
    if (seat.getAperturaOk() && !seat.getPesca()) {
        if (Card* top = discardArea->lookDiscardCard()) {
            notePile(idxCurrPl, top, true);
            MatchMoves::takeDiscard(record());
            sendOnItsWay(idxCurrPl);
            Card* taken =
                discardArea->getDiscardCard(handAnchorX(idxCurrPl), handAnchorY(idxCurrPl),
                                            seat.getOrient(), human, human, seat.getDeckPl());
            seat.setPesca(true);
            raise(MatchEvent::Kind::DiscardTaken, idxCurrPl, {taken});
        }
        co_await waitSeconds(1.5);
        co_return;
    }
    if (seat.getPesca()) {
        if (Card* c = seat.getDiscardCard()) {
            notePile(idxCurrPl, c, false);
            MatchMoves::throwAway(record(), CardValue::of(*c).code);
            discardArea->discardCard(c, isVerticalSeat());
            raise(MatchEvent::Kind::Discarded, idxCurrPl, {c});
            startNexPl(false);
        } else {
            showMessage(texts::kDiscardRefused);
        }
        co_await waitSeconds(1.5);
        co_return;
    }
    showMessage(texts::kNotOpenedTake);
}

void MgrGame::notePile(int seat, const Card* c, bool taken) {
    if (c)
        pileHistory_.push_back({seat, UtilGame::getCodeCard(c->valore, c->seme, c->dorso), taken});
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
