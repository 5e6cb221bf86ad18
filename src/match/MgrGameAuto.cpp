// The match manager's queries and actions made for the computer's turn. They walk the
// table's columns in order 0, 1, 2, ... and act for the current seat.
#include <algorithm>
#include <vector>

#include "cards/Card.h"
#include "match/MatchMoves.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"
#include "rules/Trevolo.h"
#include "table/MyTable.h"

namespace trevolo {

namespace {

// The column's cards followed by the card, in rank order: the candidate meld. Written into
// list, so that one buffer serves every column tried.
void withCard(const std::vector<Card*>& column, Card* c, std::vector<Card*>& list) {
    list.assign(column.begin(), column.end());
    list.push_back(c);
    std::sort(list.begin(), list.end(),
              [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
}

// The card fits a column when the column's cards and the card make a meld. Asking writes
// nothing, so a table joker keeps standing for the card it was laid or attached as.
bool fits(const std::vector<Card*>& candidate) {
    return Trevolo::pointsOf(candidate) != 0;
}

}  // namespace

int MgrGame::verifyAppoggioAuto(Card* cs) {
    const int numCol = getNumeroComTavolo();
    std::vector<Card*> list;
    for (int k = 0; k < numCol; ++k) {
        withCard(myTable->getColApp(k), cs, list);
        if (fits(list))
            return players[match_.current]->getAperturaOk() ? 0 : 1;
    }
    return 2;
}

int MgrGame::clickAppoggioAuto(Card* cs) {
    const int numCol = getNumeroComTavolo();
    std::vector<Card*> list;
    for (int k = 0; k < numCol; ++k) {
        withCard(myTable->getColApp(k), cs, list);
        if (!fits(list))
            continue;
        Giocatore* seat = players[match_.current];
        if (!seat->getAperturaOk())
            return 1;
        cs->setSelect();
        if (match_.current == 1 || match_.current == 3)
            cs->setUpright();
        cs->setVisible(true);
        seat->remoCardSel();
        // Now the meld is real: its jokers and aces take their places in it.
        noteMove(Move::attach({CardValue::of(*cs).code}, k));
        MatchMoves::attachAll(match_, {CardValue::of(*cs).code}, k);
        myTable->execAttacco(asRecorded(k, list), k);
        raise(MatchEvent::Kind::Attached, match_.current, {cs}, k);
        return 0;
    }
    return 2;
}

bool MgrGame::chkJollyAuto(Card* c) {
    const int numCol = getNumeroComTavolo();
    for (int k = 0; k < numCol; ++k) {
        if (Trevolo::findJolly(myTable->getColApp(k), c) != -1)
            return true;
    }
    return false;
}

bool MgrGame::chkGetJollyAuto(Card* c) {
    const int numCol = getNumeroComTavolo();
    for (int k = 0; k < numCol; ++k) {
        std::vector<Card*>& column = myTable->getColApp(k);
        const int idx = Trevolo::chkGetJolly(column, c);
        if (idx == -1)
            continue;
        c->setSelect();
        engine().start(node(), getJollyCore(column, c, idx, k));
        return true;
    }
    return false;
}

Sequence MgrGame::clickTableCore(std::vector<std::vector<Card*>> melds) {
    if (match_.current == -1 || isDealOver())
        co_return;
    Giocatore& seat = currentPlayer();
    if (!seat.getPesca())
        co_return;
    // Every card must still be in the hand, and one must stay there for the discard.
    std::size_t count = 0;
    for (const auto& meld : melds) {
        for (const Card* c : meld) {
            const auto& hand = seat.getDeckPl()->getAllCards();
            if (std::find(hand.begin(), hand.end(), c) == hand.end())
                co_return;
        }
        count += meld.size();
    }
    if (count < 3 || count >= std::size_t(seat.getDeckPl()->getNunCardDeck()))
        co_return;
    const bool vertical = match_.current == 1 || match_.current == 3;
    layMelds(seat, melds, vertical);
}

int MgrGame::getNumeroComTavolo() const {
    return myTable ? myTable->getNumCol() : 0;
}

}  // namespace trevolo
