#include <algorithm>
#include <optional>
#include <string>

#include "match/LayDownSplit.h"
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

// Cards destroyed since the handles were made are left out, so a shorter result tells the caller
// that some are gone.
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

// A discard through the table passes the turn after this pause; a joker exchange lays its
// column again this long after the card has been shown turning into it.
constexpr double kTableDiscardPause = 2.0;
constexpr double kColumnLaidAgainAfter = 0.3;

}  // namespace

void MgrGame::clickTable() {
    engine().start(node(), clickTableCore());
}

Sequence MgrGame::clickTableCore() {
    if (match_.current == -1 || match_.dealOver || match_.passing)
        co_return;
    Giocatore& seat = currentPlayer();
    const SeatState& me = match_.seats[match_.current];
    std::vector<Card*> sel = seat.getCardsSel();
    const Move::CodeList codes = codesOf(sel);
    // One card is a discard; a selection that could be melds is split as the search splits
    // it; any other is judged as it is.
    Move move = Move::layMelds({codes});
    if (sel.size() == 1) {
        move = Move{Move::Kind::Discard, {}, codes, -1};
    } else if (me.drawn && sel.size() >= 3 && sel.size() < me.hand.size()) {
        Trevolo::MeldList melds = Trevolo::findCombinaziona(sel, !me.opened);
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
    const bool layDown = move.kind == Move::Kind::LayMelds;
    std::optional<UndoStep> before;
    if (layDown)
        before = undoPoint();
    // The human's melds are laid at once; a discard through the table passes the turn after
    // a pause.
    const MatchRules::Outcome out = MatchRules::apply(
        match_, move, layDown ? MatchRules::Pace::AtOnce : MatchRules::Pace::AsShown);
    if (out.refused) {
        showRefusal(*out.refused);
        co_return;
    }
    noteMove(move);
    if (layDown) {
        keepUndoPoint(std::move(*before));
        showMeldsLaid(move.melds, out.events.front());
        co_return;
    }
    showDiscarded(out.events.front());
    const std::uint64_t turn = turnSerial_;
    co_await waitSeconds(kTableDiscardPause);
    if (turn == turnSerial_ && match_.passing)
        passTurnNow(*out.pending);
}

void MgrGame::showMeldsLaid(const std::vector<Move::CodeList>& melds, const MatchEvent& e) {
    Giocatore& seat = *players[e.seat];
    const bool vertical = isSideSeat(e.seat);
    seat.setAperturaOk(true);
    for (const Move::CodeList& meld : melds) {
        const int column = newColumnHolding(e.column, meld.front());
        if (column == -1)
            continue;
        std::vector<Card*> cards;
        for (int code : meld) {
            if (Card* c = cardInHand(e.seat, code))
                cards.push_back(c);
        }
        seat.removeCardGio(cards);
        myTable->execAppoggio(asRecorded(column, cards), -1, vertical);
    }
    events_.raise(e);
}

int MgrGame::newColumnHolding(int first, int code) const {
    for (int k = std::max(first, 0); k < int(match_.columns.size()); ++k) {
        for (const CardValue& v : match_.columns[std::size_t(k)]) {
            if (v.code == code)
                return k;
        }
    }
    return -1;
}

void MgrGame::clickAppoggio(int idxCol) {
    engine().start(node(), clickAppoggioCore(idxCol));
}

Sequence MgrGame::clickAppoggioCore(int idxCol) {
    if (match_.current == -1 || match_.dealOver || match_.passing)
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
        sel.erase(it);
        keepBefore();
        engine().start(node(), winJokerCore(code, idxCol));
        const std::vector<Handle<Card>> kept = handlesOf(sel);
        co_await waitSeconds(2.5);
        // The rest belongs to the seat that made the exchange, in the same deal.
        if (match_.current != seatIdx || match_.dealOver || match_.passing)
            co_return;
        sel = stillIn(*currentPlayer().getDeckPl(), liveCards(kept));
        // They leave the hand for the column: none stays raised.
        for (Card* other : sel) {
            if (other->isSelect())
                other->setSelect();
        }
        break;
    }
    if (sel.empty()) {
        // With nothing left to attach after an exchange, the column is laid out as it is.
        const std::vector<Card*> column = myTable->getColApp(idxCol);
        myTable->execAttacco(asRecorded(idxCol, column), idxCol);
        co_return;
    }
    const Move move = Move::attach(codesOf(sel), idxCol);
    const MatchRules::Outcome out = MatchRules::apply(match_, move);
    if (out.refused) {
        showRefusal(*out.refused);
        co_return;
    }
    noteMove(move);
    keepBefore();
    std::vector<Card*> candidate = sel;
    const std::vector<Card*>& column = myTable->getColApp(idxCol);
    candidate.insert(candidate.end(), column.begin(), column.end());
    // By identity, so that cards unselected by an exchange leave the hand too.
    currentPlayer().removeCardGio(sel);
    myTable->execAttacco(asRecorded(idxCol, candidate), idxCol);
    events_.raise(out.events.front());
}

Sequence MgrGame::winJokerCore(int code, int idxCol) {
    const Busy busy(busy_);
    const int seatIdx = match_.current;
    Giocatore& seat = *players[seatIdx];
    Card* c = cardInHand(seatIdx, code);
    const Move move = Move::winJoker(code, idxCol);
    if (!c)
        co_return;
    const MatchRules::Outcome out = MatchRules::apply(match_, move, MatchRules::Pace::AsShown);
    if (out.refused)
        co_return;
    noteMove(move);
    const MatchEvent won = out.events.front();
    // The joker is on its way to the hand from now on, though it flies once the column is
    // laid again.
    sendOnItsWay(seatIdx);
    std::vector<Card*>& cApp = myTable->getColApp(idxCol);
    const auto jokerAt = std::find_if(cApp.begin(), cApp.end(), [&](const Card* k) {
        return CardValue::of(*k).code == won.cards[1];
    });
    if (jokerAt == cApp.end())
        co_return;
    Card* joker = *jokerAt;
    joker->setNoSelect();
    cApp.erase(jokerAt);
    std::vector<Card*> newCol(cApp.begin(), cApp.end());
    c->setVisible(true);
    c->setIsSelect(false);
    newCol.push_back(c);
    seat.remoCard(c);
    c->setNoSelect();
    events_.raise(won);
    // Out of the column and not yet flying, the joker already belongs to the seat's hand.
    std::optional<DeckPl::Arrival> jokerComing;
    jokerComing.emplace(seat.getDeckPl());
    const Handle<Card> jokerHandle(joker);
    if (isSideSeat(seatIdx)) {
        c->setUpright();
        co_await waitSeconds(0.2);
    }
    const std::vector<Handle<Card>> kept = handlesOf(newCol);
    co_await waitSeconds(kColumnLaidAgainAfter);
    // Only a cleared deal takes cards away meanwhile; then nothing is left to place.
    if (!jokerHandle || liveCards(kept).size() != newCol.size())
        co_return;
    MatchRules::finish(match_, *out.pending);
    myTable->execAttacco(asRecorded(idxCol, newCol), idxCol);
    seat.getJolly(joker, handAnchorX(seatIdx), handAnchorY(seatIdx));
    jokerComing.reset();
    co_await waitSeconds(1.8);
}

}  // namespace trevolo
