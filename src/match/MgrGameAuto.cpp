// The computer's moves, each a whole move with its column, carried out for the current seat
// with the same routines and flights as the human's.
#include <algorithm>
#include <vector>

#include "cards/Card.h"
#include "match/MatchMoves.h"
#include "match/MatchRules.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"
#include "rules/Trevolo.h"
#include "table/MyTable.h"

namespace trevolo {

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

bool MgrGame::winJoker(int code, int column) {
    if (MatchRules::judge(match_, Move::winJoker(code, column)))
        return false;
    Card* c = cardInHand(match_.current, code);
    if (!c)
        return false;
    const int idx = Trevolo::findJolly(match_.columns[std::size_t(column)], code);
    c->setSelect();
    engine().start(node(), getJollyCore(myTable->getColApp(column), c, idx, column));
    return true;
}

bool MgrGame::attachCard(int code, int column) {
    if (MatchRules::judge(match_, Move::attach({code}, column)))
        return false;
    Card* cs = cardInHand(match_.current, code);
    if (!cs)
        return false;
    Giocatore* seat = players[match_.current];
    cs->setSelect();
    if (isVerticalSeat())
        cs->setUpright();
    cs->setVisible(true);
    seat->remoCardSel();
    noteMove(Move::attach({code}, column));
    // Now the meld is real: its jokers and aces take their places in it.
    MatchMoves::attachAll(match_, {code}, column);
    std::vector<Card*> list = myTable->getColApp(column);
    list.push_back(cs);
    myTable->execAttacco(asRecorded(column, list), column);
    raise(MatchEvent::Kind::Attached, match_.current, {cs}, column);
    return true;
}

Sequence MgrGame::layMeldsCore(std::vector<std::vector<int>> melds) {
    if (match_.current == -1 || isDealOver())
        co_return;
    if (MatchRules::judge(match_, Move::layMelds(melds)))
        co_return;
    std::vector<std::vector<Card*>> cards;
    for (const std::vector<int>& meld : melds) {
        std::vector<Card*>& out = cards.emplace_back();
        for (int code : meld) {
            Card* c = cardInHand(match_.current, code);
            if (!c)
                co_return;
            out.push_back(c);
        }
    }
    layMelds(currentPlayer(), cards, isVerticalSeat());
}

int MgrGame::getNumeroComTavolo() const {
    return myTable ? myTable->getNumCol() : 0;
}

}  // namespace trevolo
