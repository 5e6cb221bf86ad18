// The match's record, and the match as the scene's hands, table, pile and stock show it.
#include <algorithm>

#include "match/MatchMoves.h"
#include "match/MgrGame.h"
#include "names/PrefKeys.h"

namespace trevolo {

namespace {

void codesInto(const std::vector<Card*>& cards, std::vector<int>& codes) {
    for (const Card* c : cards)
        codes.push_back(CardValue::of(*c).code);
}

std::vector<int> codesOf(const std::vector<Card*>& cards) {
    std::vector<int> codes;
    codes.reserve(cards.size());
    codesInto(cards, codes);
    return codes;
}

}  // namespace

void MgrGame::raise(MatchEvent::Kind kind, int seat, const std::vector<Card*>& cards, int column) {
    events_.raise(MatchEvent(kind, seat, codesOf(cards), column));
}

MatchState MgrGame::state() const {
    MatchState s;
    readState(s);
    return s;
}

void MgrGame::readState(MatchState& into) const {
    into = match_;
    countersInto(into);
}

MatchState& MgrGame::record() {
    countersInto(match_);
    return match_;
}

void MgrGame::countersInto(MatchState& s) const {
    s.players = numeroPl;
    for (int i = 0; i < 4; ++i)
        s.seats[i].automatic = players[i] ? players[i]->isAutomatic() : true;
    s.current = idxCurrPl;
    s.first = idxInitPl;
    s.turns = numeroTurni;
    s.streak = numVinCons;
    s.dealing = dealing_;
    s.dealOver = dealOver_;
}

void MgrGame::readScene(MatchState& s) const {
    if (deckGame)
        s.stock.assign(deckGame->cardDeck.begin(), deckGame->cardDeck.end());
    else
        s.stock.clear();
    for (int i = 0; i < 4; ++i) {
        const Giocatore* seat = players[i];
        SeatState& out = s.seats[i];
        out.hand.clear();
        out.arriving.clear();
        if (!seat) {
            out = SeatState();
            continue;
        }
        if (const DeckPl* hand = seat->getDeckPl())
            codesInto(hand->myDeck, out.hand);
        out.opened = seat->getAperturaOk();
        out.drawn = seat->getPesca();
    }
    const std::size_t columns = myTable ? myTable->colAppo.size() : 0;
    s.columns.resize(columns);
    if (myTable) {
        std::size_t k = 0;
        for (const auto& entry : myTable->colAppo) {
            std::vector<CardValue>& out = s.columns[k++];
            out.clear();
            for (const Card* c : entry.second)
                out.push_back(CardValue::of(*c));
        }
    }
    s.discard.clear();
    if (discardArea)
        codesInto(discardArea->disCards, s.discard);
    s.toColumns.clear();
    countersInto(s);
}

void MgrGame::adoptScene() {
    readScene(match_);
}

void MgrGame::markOpened(Giocatore& seat) {
    seat.setAperturaOk(true);
    if (const int i = seatOf(seat.getDeckPl()); i != -1)
        match_.seats[i].opened = true;
}

int MgrGame::seatOf(const DeckPl* hand) const {
    for (int i = 0; i < 4; ++i) {
        if (players[i] && players[i]->getDeckPl() == hand)
            return i;
    }
    return -1;
}

void MgrGame::sendOnItsWay(int seat) {
    SeatState& s = match_.seats[seat];
    if (s.hand.empty())
        return;
    s.arriving.push_back(s.hand.back());
    s.hand.pop_back();
}

void MgrGame::cardLanded(int seat, const Card& c) {
    SeatState& s = match_.seats[seat];
    const int code = CardValue::of(c).code;
    // A card put in a hand by hand, not by a move, joins it all the same.
    if (auto it = std::find(s.arriving.begin(), s.arriving.end(), code); it != s.arriving.end())
        s.arriving.erase(it);
    s.hand.push_back(code);
    // The hand sorts itself next, the same way.
    if (const DeckPl* hand = players[seat] ? players[seat]->getDeckPl() : nullptr;
        hand && hand->sortOnArrival)
        sortRecordedHand(seat);
}

std::vector<Card*> MgrGame::asRecorded(int column, const std::vector<Card*>& objects) const {
    std::vector<Card*> out;
    out.reserve(objects.size());
    for (const CardValue& v : match_.columns[column]) {
        for (Card* c : objects) {
            if (CardValue::of(*c).code == v.code) {
                v.placeOn(*c);
                out.push_back(c);
                break;
            }
        }
    }
    return out;
}

void MgrGame::sortRecordedHand(int seat) {
    const Giocatore* g = players[seat];
    if (!g || g->isAutomatic())
        return;
    MatchMoves::sortHand(match_.seats[seat].hand, engine().prefs().getInt(prefkeys::kTipoOrder));
}

}  // namespace trevolo
