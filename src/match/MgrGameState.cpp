// The match as a plain value, read from the scene's hands, table, pile and stock.
#include "match/MgrGame.h"

namespace trevolo {

namespace {

std::vector<int> codesOf(const std::vector<Card*>& cards) {
    std::vector<int> codes;
    codes.reserve(cards.size());
    for (const Card* c : cards)
        codes.push_back(CardValue::of(*c).code);
    return codes;
}

}  // namespace

void MgrGame::raise(MatchEvent::Kind kind, int seat, const std::vector<Card*>& cards, int column) {
    events_.raise(MatchEvent(kind, seat, codesOf(cards), column));
}

MatchState MgrGame::state() const {
    MatchState s;
    s.players = numeroPl;
    if (deckGame)
        s.stock = deckGame->cardDeck;
    for (int i = 0; i < 4; ++i) {
        const Giocatore* seat = players[i];
        if (!seat)
            continue;
        SeatState& out = s.seats[i];
        if (const DeckPl* hand = seat->getDeckPl())
            out.hand = codesOf(hand->myDeck);
        out.opened = seat->getAperturaOk();
        out.drawn = seat->getPesca();
        out.automatic = seat->isAutomatic();
    }
    if (myTable) {
        for (const auto& [idx, column] : myTable->colAppo) {
            std::vector<CardValue>& out = s.columns.emplace_back();
            out.reserve(column.size());
            for (const Card* c : column)
                out.push_back(CardValue::of(*c));
        }
    }
    if (discardArea)
        s.discard = codesOf(discardArea->disCards);
    s.current = idxCurrPl;
    s.first = idxInitPl;
    s.turns = numeroTurni;
    s.streak = numVinCons;
    s.dealing = dealing_;
    s.dealOver = dealOver_;
    return s;
}

}  // namespace trevolo
