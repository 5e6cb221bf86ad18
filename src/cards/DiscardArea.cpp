#include "cards/DiscardArea.h"

#include "cards/DeckPl.h"
#include "cards/DrawOrders.h"
#include "names/PrefKeys.h"
#include "resources/NarrowLayout.h"

namespace trevolo {

float DiscardArea::xDiscard = 6.0f;
float DiscardArea::yDiscard = -2.1f;

namespace {
NarrowPlace narrowX, narrowY;
}  // namespace

void DiscardArea::setMgrGame(MatchActions* mgr) {
    narrowX.restore(xDiscard);
    narrowY.restore(yDiscard);
    if (hasNode() && engine().prefs().getInt(prefkeys::kWhCurr) == 1280) {
        xDiscard = 5.5f;
        yDiscard = -2.1f;
    }
    if (const auto narrow = hasNode() ? narrowLayout(engine().camera()) : std::nullopt) {
        narrowX.move(xDiscard, narrow->pile.x);
        narrowY.move(yDiscard, narrow->pile.y);
    }
    mgrGame = mgr;
}

void DiscardArea::discardCard(Card* c, bool isVertical) {
    c->setDiscard(true);
    c->setIsSelect(false);
    c->setVisible(true);
    // A card from the west or east hand lies sideways there; on the pile it lies upright
    // like the others.
    if (isVertical)
        c->setUpright();
    c->moveCard(xDiscard, yDiscard, false);
    c->setSortingOrder(drawOrder::pile(static_cast<int>(disCards.size())));
    ++idxOrder;
    disCards.push_back(c);
}

void DiscardArea::showCard(Card* c) {
    c->setDiscard(true);
    c->setIsSelect(false);
    c->setVisible(true);
    c->positionCard(xDiscard, yDiscard);
    c->setSortingOrder(drawOrder::pile(static_cast<int>(disCards.size())));
    ++idxOrder;
    disCards.push_back(c);
}

Card* DiscardArea::getDiscardCard(float xNew, float yNew, int orienta, bool isVisible,
                                  bool isSelect, DeckPl* deck) {
    if (disCards.empty())
        return nullptr;
    Card* c = disCards.back();
    c->setIsSelect(isSelect);
    c->setDiscard(false);
    c->setVisible(isVisible);
    c->setOrienta(orienta);
    disCards.pop_back();
    c->addCardDeck(xNew, yNew, false, deck);
    return c;
}

Card* DiscardArea::lookDiscardCard() const {
    return disCards.empty() ? nullptr : disCards.back();
}

void DiscardArea::reset() {
    for (Card* c : disCards)
        c->removeMe();
    disCards.clear();
}

}  // namespace trevolo
