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
    // The turn is the seat the table lights.
    s.current = myTable ? myTable->activeSeat() : -1;
    // Between deals the table lights nobody, and the record keeps the seat that played last.
    if (s.current == -1 && (match_.dealing || match_.dealOver))
        s.current = match_.current;
    for (int i = 0; i < 4; ++i) {
        if (players[i])
            s.seats[i].automatic = players[i]->isAutomatic();
    }
    // What the scene does not show is the record's: the table size it was laid out for,
    // the deal's order, the pile's history, the levels, the first seat, the counters of
    // turns and wins, the phase, whether the deal is one of a points match.
    s.players = match_.players;
    s.dealOrder = match_.dealOrder;
    s.history = match_.history;
    for (int i = 0; i < 4; ++i)
        s.seats[i].level = match_.seats[i].level;
    s.first = match_.first;
    s.turns = match_.turns;
    s.streak = match_.streak;
    s.dealing = match_.dealing;
    s.dealOver = match_.dealOver;
    s.pointsMatch = match_.pointsMatch;
}

void MgrGame::adoptScene() {
    MatchState shown;
    readScene(shown);
    // The cards and the seats' flags; the turn and the counters stay the record's.
    match_.stock = shown.stock;
    for (int i = 0; i < 4; ++i) {
        SeatState& seat = match_.seats[i];
        seat.hand = shown.seats[i].hand;
        seat.opened = shown.seats[i].opened;
        seat.drawn = shown.seats[i].drawn;
        seat.automatic = shown.seats[i].automatic;
        seat.arriving.clear();
    }
    match_.columns = shown.columns;
    match_.discard = shown.discard;
    match_.toColumns.clear();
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
