// The computer's moves, each a whole move with its column, carried out for the current seat
// with the same routines and flights as the human's.
#include <algorithm>
#include <vector>

#include "cards/Card.h"
#include "match/MatchRules.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"
#include "rules/Trevolo.h"
#include "table/MyTable.h"

namespace trevolo {

// A seat outside 0 to 3, such as the -1 of no current seat, and a seat or hand not yet made all
// give null, so callers may pass match_.current unchecked.
Card* MgrGame::cardInHand(int seat, int code) const {
    const Giocatore* g = seat >= 0 && seat < 4 ? players[seat] : nullptr;
    if (!g || !g->getDeckPl())
        return nullptr;
    for (Card* c : g->getDeckPl()->getAllCards()) {
        if (CardValue::of(*c).code == code)
            return c;
    }
    return nullptr;
}

// The judge returns a refusal or nothing, so a value here means no. The record is not changed
// here: winJokerCore applies the move itself.
bool MgrGame::winJoker(int code, int column) {
    if (MatchRules::judge(match_, Move::winJoker(code, column)))
        return false;
    Card* c = cardInHand(match_.current, code);
    if (!c)
        return false;
    c->setSelect();
    engine().start(node(), winJokerCore(code, column));
    return true;
}

bool MgrGame::attachCard(int code, int column) {
    Card* cs = cardInHand(match_.current, code);
    // Judged before it is applied, which is why the outcome below is used without a test for
    // refusal.
    if (!cs || MatchRules::judge(match_, Move::attach({code}, column)))
        return false;
    const int seatIdx = match_.current;
    const Move move = Move::attach({code}, column);
    const MatchRules::Outcome out = MatchRules::apply(match_, move);
    noteMove(move);
    Giocatore* seat = players[seatIdx];
    cs->setSelect();
    if (isSideSeat(seatIdx))
        cs->setUpright();
    cs->setVisible(true);
    seat->remoCardSel();
    // A copy of the column, so the table's own list stays as it is until execAttacco. The card is
    // appended last, but asRecorded puts the objects in the record's order, which the apply above
    // has already settled.
    std::vector<Card*> list = myTable->getColApp(column);
    list.push_back(cs);
    myTable->execAttacco(asRecorded(column, list), column);
    events_.raise(out.events.front());
    return true;
}

bool MgrGame::openLayDown(std::vector<std::vector<int>> melds) {
    if (match_.current == -1 || isDealOver())
        return false;
    // Checked before the record is touched, since showMeldsLaid later needs a card object for
    // these codes.
    for (const std::vector<int>& meld : melds) {
        for (int code : meld) {
            if (!cardInHand(match_.current, code))
                return false;
        }
    }
    const Move move = Move::layMelds(std::move(melds));
    MatchRules::Outcome out = MatchRules::apply(match_, move, MatchRules::Pace::AsShown);
    if (!out.accepted())
        return false;
    noteMove(move);
    players[match_.current]->setAperturaOk(true);
    layDownDue_ = std::move(out.pending);
    return true;
}

Sequence MgrGame::layMeldsCore() {
    if (!layDownDue_ || match_.current == -1 || isDealOver())
        co_return;
    // Moving out of an optional leaves it engaged, so it is also reset; a second call then finds
    // nothing due and lays nothing twice.
    const MatchRules::Pending due = std::move(*layDownDue_);
    layDownDue_.reset();
    const std::vector<MatchEvent> events = MatchRules::finish(match_, due);
    if (!events.empty())
        showMeldsLaid(due.melds, events.front());
}

// Zero as well while no table has been set.
int MgrGame::getNumeroComTavolo() const {
    return myTable ? myTable->getNumCol() : 0;
}

}  // namespace trevolo
