// The rules over plain values, through the card routines: cards without scene objects are
// made from the values, judged, and nothing of them is kept.
#include <algorithm>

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

int codeOf(const Card* c) {
    return CardValue::of(*c).code;
}

}  // namespace

int Trevolo::pointsWith(const std::vector<CardValue>& column, int code) {
    std::vector<Card> cards;
    cards.reserve(column.size() + 1);
    for (const CardValue& v : column)
        cards.push_back(v.toCard());
    cards.push_back(Card::fromCode(code));
    CardGroup group = pointersTo(cards);
    // As the table's order puts them: the column, then the card, sorted by rank.
    std::sort(group.begin(), group.end(),
              [](const Card* a, const Card* b) { return sortByValore(a, b) < 0; });
    return pointsOf(group);
}

int Trevolo::findJolly(const std::vector<CardValue>& column, int code) {
    std::vector<Card> cards;
    cards.reserve(column.size());
    for (const CardValue& v : column)
        cards.push_back(v.toCard());
    const Card c = Card::fromCode(code);
    return findJolly(pointersTo(cards), &c);
}

std::vector<Trevolo::CodeList> Trevolo::findCombinazionaAuto(const CodeList& hand,
                                                             bool isApertura) {
    std::vector<Card> cards = cardsOf(hand);
    CardGroup leftovers;
    std::vector<CodeList> out;
    for (const CardGroup& meld : findCombinazionaAuto(pointersTo(cards), leftovers, isApertura)) {
        CodeList& codes = out.emplace_back();
        for (const Card* c : meld)
            codes.push_back(codeOf(c));
    }
    return out;
}

int Trevolo::findDiscardCard(const CodeList& hand, const CodeList& keep) {
    std::vector<Card> cards = cardsOf(hand);
    std::vector<Card> kept = cardsOf(keep);
    const int idx = findDiscardCard(pointersTo(cards), pointersTo(kept));
    return idx < 0 ? 0 : hand[idx];
}

}  // namespace trevolo
