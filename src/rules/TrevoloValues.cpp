// The rules over plain values, through the card routines: cards without scene objects are
// made from the values, judged, and nothing of them is kept.
#include <algorithm>

#include "cards/UtilGame.h"
#include "rules/MeldSearch.h"
#include "rules/Trevolo.h"

namespace trevolo {

namespace {

std::vector<Card> cardsOf(const Trevolo::CodeList& codes) {
    std::vector<Card> cards;
    cards.reserve(codes.size());
    for (int code : codes)
        cards.push_back(Card::fromCode(code));
    return cards;
}

Trevolo::CardGroup pointersTo(std::vector<Card>& cards) {
    Trevolo::CardGroup group;
    group.reserve(cards.size());
    for (Card& c : cards)
        group.push_back(&c);
    return group;
}

}  // namespace

int Trevolo::pointsWith(const std::vector<CardValue>& column, int code) {
    return MeldSearch::judgeWith(column, code);
}

int Trevolo::findJolly(const std::vector<CardValue>& column, int code) {
    const int rank = UtilGame::getRealValCard(code);
    const int suit = UtilGame::getSemeCard(code);
    for (std::size_t i = 0; i < column.size(); ++i) {
        const CardValue& j = column[i];
        if (UtilGame::getRealValCard(j.code) != VAL_JOLLY || j.mySemeOrder != suit)
            continue;
        if (jokerStandsFor(j.valoreOrdFreez == -1 ? VAL_JOLLY : j.valoreOrdFreez, rank))
            return int(i);
    }
    return -1;
}

int Trevolo::findDiscardCard(const CodeList& hand, const CodeList& keep) {
    std::vector<Card> cards = cardsOf(hand);
    std::vector<Card> kept = cardsOf(keep);
    const int idx = findDiscardCard(pointersTo(cards), pointersTo(kept));
    return idx < 0 ? 0 : hand[idx];
}

}  // namespace trevolo
