// The match as a plain value, read from the scene's hands, table, pile and stock.
#include "match/MgrGame.h"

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

void MgrGame::readState(MatchState& s) const {
    s.players = numeroPl;
    if (deckGame)
        s.stock.assign(deckGame->cardDeck.begin(), deckGame->cardDeck.end());
    else
        s.stock.clear();
    for (int i = 0; i < 4; ++i) {
        const Giocatore* seat = players[i];
        SeatState& out = s.seats[i];
        out.hand.clear();
        if (!seat) {
            out = SeatState();
            continue;
        }
        if (const DeckPl* hand = seat->getDeckPl())
            codesInto(hand->myDeck, out.hand);
        out.opened = seat->getAperturaOk();
        out.drawn = seat->getPesca();
        out.automatic = seat->isAutomatic();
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
    s.current = idxCurrPl;
    s.first = idxInitPl;
    s.turns = numeroTurni;
    s.streak = numVinCons;
    s.dealing = dealing_;
    s.dealOver = dealOver_;
}

}  // namespace trevolo
