#include <algorithm>
#include <optional>
#include <string>

#include "match/LayDownSplit.h"
#include "match/MatchMoves.h"
#include "match/MatchRules.h"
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

Move::CodeList codesOf(const std::vector<Card*>& cards) {
    Move::CodeList out;
    out.reserve(cards.size());
    for (const Card* c : cards)
        out.push_back(CardValue::of(*c).code);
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
    if (match_.current == -1 || match_.dealOver || turnEnding_)
        co_return;
    Giocatore& seat = currentPlayer();
    const SeatState& me = match_.seats[match_.current];
    std::vector<Card*> sel = seat.getCardsSel();
    const Move::CodeList codes = codesOf(sel);
    // One card is a discard; a selection that could be melds is split as the search splits
    // it; any other is judged as it is.
    Move move = Move::layMelds({codes});
    Trevolo::MeldList melds;
    if (sel.size() == 1) {
        move = Move{Move::Kind::Discard, {}, codes, -1};
    } else if (me.drawn && sel.size() >= 3 && sel.size() < me.hand.size()) {
        melds = Trevolo::findCombinaziona(sel, !me.opened);
        if (melds.empty())
            melds = findLayDownAnySize(sel, !me.opened);
        if (melds.empty()) {
            showMessage(texts::kInvalidPlay);
            co_return;
        }
        move.melds.clear();
        for (const Trevolo::CardGroup& meld : melds)
            move.melds.push_back(codesOf(meld));
    }
    if (const std::optional<Refusal> refused = MatchRules::judge(match_, move)) {
        showRefusal(*refused);
        co_return;
    }
    const bool vertical = isVerticalSeat();
    if (move.kind == Move::Kind::LayMelds) {
        keepUndoPoint(undoPoint());
        layMelds(seat, melds, vertical);
        co_return;
    }
    Card* c = seat.getDiscardCard();
    noteMove(move);
    MatchMoves::throwAway(match_, move.cards.front());
    discardArea->discardCard(c, vertical);
    raise(MatchEvent::Kind::Discarded, match_.current, {c});
    turnEnding_ = true;
    const std::uint64_t turn = turnSerial_;
    co_await waitSeconds(2.0);
    if (turn == turnSerial_)
        startNexPl(false);
}

void MgrGame::layMelds(Giocatore& seat, std::vector<std::vector<Card*>>& melds, bool vertical) {
    std::vector<Card*> laid;
    MatchState& s = match_;
    std::vector<Move::CodeList> laidMelds;
    for (Trevolo::CardGroup& meld : melds) {
        seat.setAperturaOk(true);
        s.seats[match_.current].opened = true;
        MatchMoves::CodeList codes;
        for (const Card* c : meld)
            codes.push_back(CardValue::of(*c).code);
        if (!MatchMoves::layMeld(s, codes))
            continue;
        laidMelds.push_back(codes);
        seat.removeCardGio(meld);
        const std::vector<Card*> column = asRecorded(int(s.columns.size()) - 1, meld);
        myTable->execAppoggio(column, -1, vertical);
        laid.insert(laid.end(), column.begin(), column.end());
    }
    if (!laid.empty()) {
        noteMove(Move::layMelds(std::move(laidMelds)));
        raise(MatchEvent::Kind::MeldsLaid, match_.current, laid);
    }
}

void MgrGame::clickAppoggio(int idxCol) {
    engine().start(node(), clickAppoggioCore(idxCol));
}

Sequence MgrGame::clickAppoggioCore(int idxCol) {
    if (match_.current == -1 || match_.dealOver || turnEnding_)
        co_return;
    const int seatIdx = match_.current;
    std::vector<Card*> sel = currentPlayer().getCardsSel();
    if (sel.empty() || !match_.seats[seatIdx].opened) {
        if (const std::optional<Refusal> refused =
                MatchRules::judge(match_, Move::attach(codesOf(sel), idxCol)))
            showRefusal(*refused);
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
    // The first selected card that takes the place of the column's joker wins it back; the
    // rest are attached once it is done.
    for (auto it = sel.begin(); it != sel.end(); ++it) {
        const int code = CardValue::of(**it).code;
        if (MatchRules::judge(match_, Move::winJoker(code, idxCol)))
            continue;
        const int idxJolly = Trevolo::findJolly(match_.columns[std::size_t(idxCol)], code);
        Card* c = *it;
        sel.erase(it);
        keepBefore();
        engine().start(node(), getJollyCore(myTable->getColApp(idxCol), c, idxJolly, idxCol));
        const std::vector<Handle<Card>> kept = handlesOf(sel);
        co_await waitSeconds(2.5);
        // The rest belongs to the seat that made the exchange, in the same deal.
        if (match_.current != seatIdx || match_.dealOver || turnEnding_)
            co_return;
        sel = stillIn(*currentPlayer().getDeckPl(), liveCards(kept));
        // They leave the hand for the column: none stays raised.
        for (Card* other : sel) {
            if (other->isSelect())
                other->setSelect();
        }
        break;
    }
    Giocatore& seat = currentPlayer();
    const Move::CodeList codes = codesOf(sel);
    if (!codes.empty()) {
        if (const std::optional<Refusal> refused =
                MatchRules::judge(match_, Move::attach(codes, idxCol))) {
            showRefusal(*refused);
            co_return;
        }
        noteMove(Move::attach(codes, idxCol));
        keepBefore();
    }
    // With nothing left to attach after an exchange, the column is laid out as it is.
    MatchMoves::attachAll(match_, codes, idxCol);
    std::vector<Card*> candidate = sel;
    const std::vector<Card*>& column = myTable->getColApp(idxCol);
    candidate.insert(candidate.end(), column.begin(), column.end());
    // By identity, so that cards unselected by an exchange leave the hand too.
    seat.removeCardGio(sel);
    myTable->execAttacco(asRecorded(idxCol, candidate), idxCol);
    if (!sel.empty())
        raise(MatchEvent::Kind::Attached, match_.current, sel, idxCol);
}

void MgrGame::getJolly(std::vector<Card*>& cApp, Card* c, int idxJolly, int idxCol) {
    engine().start(node(), getJollyCore(cApp, c, idxJolly, idxCol));
}

Sequence MgrGame::getJollyCore(std::vector<Card*>& cApp, Card* c, int idxJolly, int idxCol) {
    const Busy busy(busy_);
    const int seatIdx = match_.current;
    Giocatore& seat = *players[seatIdx];
    Card* joker = cApp[idxJolly];
    const int jokerCode = MatchMoves::liftJoker(match_, CardValue::of(*c).code, idxCol);
    if (jokerCode != -1) {
        noteMove(Move::winJoker(CardValue::of(*c).code, idxCol));
        match_.seats[seatIdx].arriving.push_back(jokerCode);
    }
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
