#include <algorithm>
#include <optional>
#include <string>

#include "match/LayDownSplit.h"
#include "match/MatchMoves.h"
#include "match/MgrGame.h"
#include "rules/Trevolo.h"

namespace trevolo {

namespace {

// Card references that a routine keeps across a wait.
std::vector<Handle<Card>> handlesOf(const std::vector<Card*>& cards) {
    std::vector<Handle<Card>> out;
    out.reserve(cards.size());
    for (Card* c : cards)
        out.emplace_back(c);
    return out;
}

std::vector<Card*> liveCards(const std::vector<Handle<Card>>& handles) {
    std::vector<Card*> out;
    for (const Handle<Card>& h : handles) {
        if (Card* c = h.get())
            out.push_back(c);
    }
    return out;
}

// Those of the cards that the hand still holds: others may have left it during a wait.
std::vector<Card*> stillIn(DeckPl& hand, const std::vector<Card*>& cards) {
    std::vector<Card*> out;
    const std::vector<Card*>& held = hand.getAllCards();
    for (Card* c : cards) {
        if (std::find(held.begin(), held.end(), c) != held.end())
            out.push_back(c);
    }
    return out;
}

}  // namespace

void MgrGame::clickTable() {
    engine().start(node(), clickTableCore());
}

Sequence MgrGame::clickTableCore() {
    if (idxCurrPl == -1 || dealOver_ || turnEnding_)
        co_return;
    Giocatore& seat = currentPlayer();
    if (!seat.getPesca()) {
        showMessage(texts::kDrawFirst);
        co_return;
    }
    std::vector<Card*> sel = seat.getCardsSel();
    const bool vertical = isVerticalSeat();
    if (sel.size() == 1) {
        Card* c = seat.getDiscardCard();
        notePile(idxCurrPl, c, false);
        MatchMoves::throwAway(record(), CardValue::of(*c).code);
        discardArea->discardCard(c, vertical);
        raise(MatchEvent::Kind::Discarded, idxCurrPl, {c});
        turnEnding_ = true;
        const std::uint64_t turn = turnSerial_;
        co_await waitSeconds(2.0);
        if (turn == turnSerial_)
            startNexPl(false);
        co_return;
    }
    if (sel.empty())
        co_return;
    if (sel.size() == 2) {
        showMessage(texts::kInvalidPlay);
        co_return;
    }
    if (static_cast<int>(sel.size()) == seat.getDeckPl()->getNunCardDeck()) {
        showMessage(texts::kNoDiscardLeft);
        co_return;
    }
    Trevolo::MeldList melds = Trevolo::findCombinaziona(sel, !seat.getAperturaOk());
    if (melds.empty())
        melds = findLayDownAnySize(sel, !seat.getAperturaOk());
    if (melds.empty()) {
        showMessage(texts::kInvalidPlay);
        co_return;
    }
    keepUndoPoint(undoPoint());
    layMelds(seat, melds, vertical);
}

void MgrGame::layMelds(Giocatore& seat, std::vector<std::vector<Card*>>& melds, bool vertical) {
    std::vector<Card*> laid;
    MatchState& s = record();
    for (Trevolo::CardGroup& meld : melds) {
        seat.setAperturaOk(true);
        s.seats[idxCurrPl].opened = true;
        MatchMoves::CodeList codes;
        for (const Card* c : meld)
            codes.push_back(CardValue::of(*c).code);
        if (!MatchMoves::layMeld(s, codes))
            continue;
        seat.removeCardGio(meld);
        const std::vector<Card*> column = asRecorded(int(s.columns.size()) - 1, meld);
        myTable->execAppoggio(column, -1, vertical);
        laid.insert(laid.end(), column.begin(), column.end());
    }
    if (!laid.empty())
        raise(MatchEvent::Kind::MeldsLaid, idxCurrPl, laid);
}

void MgrGame::clickAppoggio(int idxCol) {
    engine().start(node(), clickAppoggioCore(idxCol));
}

Sequence MgrGame::clickAppoggioCore(int idxCol) {
    if (idxCurrPl == -1 || dealOver_ || turnEnding_)
        co_return;
    const int seatIdx = idxCurrPl;
    std::vector<Card*> sel = currentPlayer().getCardsSel();
    if (sel.empty()) {
        showMessage(texts::kNothingSelected);
        co_return;
    }
    if (!currentPlayer().getAperturaOk()) {
        showMessage(texts::kNotOpenedAttach);
        co_return;
    }
    const Busy busy(busy_);
    // Kept for undo once the tap has moved a card: the exchange and the attach are one move.
    std::optional<UndoStep> before = undoPoint();
    auto keepBefore = [this, &before] {
        if (before)
            keepUndoPoint(std::move(*before));
        before.reset();
    };
    const std::vector<Card*>* column = &myTable->getColApp(idxCol);
    for (auto it = sel.begin(); it != sel.end(); ++it) {
        const int idxJolly = Trevolo::chkGetJolly(*column, *it);
        if (idxJolly == -1)
            continue;
        Card* c = *it;
        sel.erase(it);
        keepBefore();
        engine().start(node(), getJollyCore(myTable->getColApp(idxCol), c, idxJolly, idxCol));
        const std::vector<Handle<Card>> kept = handlesOf(sel);
        co_await waitSeconds(2.5);
        // The rest belongs to the seat that made the exchange, in the same deal.
        if (idxCurrPl != seatIdx || dealOver_ || turnEnding_)
            co_return;
        sel = stillIn(*currentPlayer().getDeckPl(), liveCards(kept));
        column = &myTable->getColApp(idxCol);
        // They leave the hand for the column: none stays raised.
        for (Card* other : sel) {
            if (other->isSelect())
                other->setSelect();
        }
        break;
    }
    Giocatore& seat = currentPlayer();
    // A seat must keep a card to discard.
    if (!sel.empty() && static_cast<int>(sel.size()) >= seat.getDeckPl()->getNunCardDeck()) {
        showMessage(texts::kNoDiscardLeft);
        co_return;
    }
    MatchMoves::CodeList codes;
    for (const Card* c : sel)
        codes.push_back(CardValue::of(*c).code);
    // Judged on the record: a refused attach leaves the column's jokers as they were.
    if (!MatchMoves::attachAll(record(), codes, idxCol)) {
        showMessage(texts::kAttachInvalid);
        co_return;
    }
    if (!sel.empty())
        keepBefore();
    std::vector<Card*> candidate = sel;
    candidate.insert(candidate.end(), column->begin(), column->end());
    // By identity, so that cards unselected by an exchange leave the hand too.
    seat.removeCardGio(sel);
    myTable->execAttacco(asRecorded(idxCol, candidate), idxCol);
    if (!sel.empty())
        raise(MatchEvent::Kind::Attached, idxCurrPl, sel, idxCol);
}

void MgrGame::getJolly(std::vector<Card*>& cApp, Card* c, int idxJolly, int idxCol) {
    engine().start(node(), getJollyCore(cApp, c, idxJolly, idxCol));
}

Sequence MgrGame::getJollyCore(std::vector<Card*>& cApp, Card* c, int idxJolly, int idxCol) {
    const Busy busy(busy_);
    const int seatIdx = idxCurrPl;
    Giocatore& seat = *players[seatIdx];
    Card* joker = cApp[idxJolly];
    const int jokerCode = MatchMoves::liftJoker(record(), CardValue::of(*c).code, idxCol);
    if (jokerCode != -1)
        match_.seats[seatIdx].arriving.push_back(jokerCode);
    joker->setNoSelect();
    cApp.erase(cApp.begin() + idxJolly);
    ++jokersOutOfColumns_;
    std::vector<Card*> newCol(cApp.begin(), cApp.end());
    c->setVisible(true);
    c->setIsSelect(false);
    newCol.push_back(c);
    seat.remoCard(c);
    c->setNoSelect();
    raise(MatchEvent::Kind::JokerWonBack, seatIdx, {c, joker}, idxCol);
    // Out of the column and not yet flying, the joker already belongs to the seat's hand.
    std::optional<DeckPl::Arrival> jokerComing;
    jokerComing.emplace(seat.getDeckPl());
    const Handle<Card> jokerHandle(joker);
    if (seatIdx == 1 || seatIdx == 3) {
        c->setUpright();
        co_await waitSeconds(0.2);
    }
    const std::vector<Handle<Card>> kept = handlesOf(newCol);
    co_await waitSeconds(0.3);
    --jokersOutOfColumns_;
    // Only a cleared deal takes cards away meanwhile; then nothing is left to place.
    if (!jokerHandle || liveCards(kept).size() != newCol.size())
        co_return;
    MatchMoves::layAgain(match_, idxCol);
    myTable->execAttacco(asRecorded(idxCol, newCol), idxCol);
    seat.getJolly(joker, handAnchorX(seatIdx), handAnchorY(seatIdx));
    jokerComing.reset();
    co_await waitSeconds(1.8);
}

}  // namespace trevolo
