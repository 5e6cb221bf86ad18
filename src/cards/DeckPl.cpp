#include "cards/DeckPl.h"

#include <algorithm>

#include "cards/DrawOrders.h"
#include "names/PrefKeys.h"

namespace trevolo {

namespace {

int compare(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool sameCard(const Card* a, const Card* b) {
    return a->valore == b->valore && a->seme == b->seme && a->dorso == b->dorso;
}

}  // namespace

void DeckPl::intDeck(float x, float y, int orient) {
    xPl = x;
    yPl = y;
    orientamento = orient;
}

float DeckPl::stepFor(int n) const {
    const float step = layoutStepFor(n);
    if (room > 0 && n > 1)
        return std::min(step, room / float(n - 1));
    return step;
}

float DeckPl::layoutStepFor(int n) const {
    if (orientamento == 2 || orientamento == 4) {
        if (n <= 7)
            return 1.0f;
        if (n == 8)
            return 0.9f;
        if (n <= 10)
            return 0.75f;
        return 0.52f;
    }
    if (orientamento == 1) {
        const bool narrow = hasNode() && engine().screen().width == 1280;
        if (narrow) {
            if (n == 14)
                return 1.2f;
            if (n == 13)
                return 1.3f;
            if (n == 12)
                return 1.4f;
            return 1.5f;
        }
        if (n == 14)
            return 1.3f;
        if (n == 13)
            return 1.4f;
        return 1.5f;
    }
    if (n <= 9)
        return 1.5f;
    if (n <= 11)
        return 1.3f;
    return 1.1f;
}

void DeckPl::addCard(Card* c) {
    if (c) {
        myDeck.push_back(c);
        if (onCardJoined)
            onCardJoined(*c);
        if (sortOnArrival && hasNode())
            sortBy(engine().prefs().getInt(prefkeys::kTipoOrder));
    }
    // A card landing is none of the player's doing: what the player raised stays raised.
    layOut(c, c != nullptr && orientamento == 1);
}

void DeckPl::layOut(Card* added, bool keepSelection) {
    const bool vertical = orientamento == 2 || orientamento == 4;
    if (vertical && added)
        added->setVertical();
    const int n = getNunCardDeck();
    const float step = stepFor(n);
    for (int i = 0; i < n; ++i) {
        const float x = vertical ? xPl : xPl + step * float(i);
        const float y = vertical ? yPl - step * float(i) : yPl;
        if (keepSelection)
            myDeck[i]->positionKeepingSelection(x, y);
        else
            myDeck[i]->positionCard(x, y);
        myDeck[i]->setSortingOrder(orientamento == 1 ? drawOrder::humanHand(i)
                                                     : drawOrder::kCardBase + i);
    }
    changed();
}

void DeckPl::reSort() {
    addCard(nullptr);
}

void DeckPl::reSort(int tipoOrder) {
    sortBy(tipoOrder);
    addCard(nullptr);
}

void DeckPl::sortBy(int tipoOrder) {
    if (tipoOrder == 2) {
        std::sort(myDeck.begin(), myDeck.end(),
                  [](const Card* a, const Card* b) { return sortBySeme(a, b) < 0; });
    } else if (tipoOrder == 1) {
        std::sort(myDeck.begin(), myDeck.end(),
                  [](const Card* a, const Card* b) { return sortByValore(a, b) < 0; });
    }
}

std::vector<Card*> DeckPl::getCardSel() const {
    std::vector<Card*> sel;
    for (Card* c : myDeck) {
        if (c->isSelect())
            sel.push_back(c);
    }
    return sel;
}

void DeckPl::removeCardSel() {
    std::erase_if(myDeck, [](const Card* c) { return c->isSelect(); });
    changed();
}

void DeckPl::removeCard(const Card* c) {
    auto it =
        std::find_if(myDeck.begin(), myDeck.end(), [c](const Card* h) { return sameCard(h, c); });
    if (it != myDeck.end())
        myDeck.erase(it);
    changed();
}

void DeckPl::removeCardGio(const std::vector<Card*>& cs) {
    // A copy, in case cs is this hand's own list.
    const std::vector<Card*> toRemove = cs;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const Card* c : toRemove)
        removeCard(c);
}

void DeckPl::resetDeck() {
    while (!myDeck.empty()) {
        myDeck.front()->removeMe();
        myDeck.erase(myDeck.begin());
    }
    changed();
}

DeckPl::Arrival::Arrival(DeckPl* deck)
    : deck_(deck), onScene_(deck && deck->hasNode()), handle_(onScene_ ? deck : nullptr) {
    if (deck_)
        ++deck_->numCardsArriving_;
}

DeckPl::Arrival::~Arrival() {
    // A hand on the scene may be gone by now, with the scene.
    if (deck_ && (!onScene_ || handle_))
        --deck_->numCardsArriving_;
}

int DeckPl::sortByValore(const Card* c, const Card* c1) {
    if (c->valore != c1->valore)
        return compare(c->valore, c1->valore);
    return compare(c->seme, c1->seme);
}

int DeckPl::sortBySeme(const Card* c, const Card* c1) {
    if (c->seme != c1->seme)
        return compare(c->seme, c1->seme);
    return compare(c->valore, c1->valore);
}

}  // namespace trevolo
