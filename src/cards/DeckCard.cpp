#include "cards/DeckCard.h"

#include <string>

#include "cards/DrawOrders.h"
#include "resources/NarrowLayout.h"

namespace trevolo {

float DeckCard::xDeckGame = 7.7f;
float DeckCard::yDeckGame = -2.1f;

namespace {
constexpr float kOffTableX = 9000.0f;
NarrowPlace narrowX, narrowY;
}  // namespace

void DeckCard::start() {
    if (!myObj)
        myObj = &node();
    narrowX.restore(xDeckGame);
    narrowY.restore(yDeckGame);
    if (engine().screen().width == 1280)
        xDeckGame = 7.1f;
    if (const auto narrow = narrowLayout(engine().camera())) {
        narrowX.move(xDeckGame, narrow->stock.x);
        narrowY.move(yDeckGame, narrow->stock.y);
    }
}

void DeckCard::initDeckCard(MatchActions* mgr) {
    mgrGame = mgr;
    if (!myObj && hasNode())
        myObj = &node();
    if (!myObj)
        return;
    for (const auto& child : myObj->children()) {
        if (child->sprite()) {
            child->sprite()->drawOrder = drawOrder::kStock;
            child->setTapHandler([this] { onTap(); });
        }
    }
}

void DeckCard::positionDeck(float x, float y) {
    if (myObj)
        myObj->setLocalPosition({x, y, 0});
}

void DeckCard::setTextCount(Node* c) {
    myCount = c;
}

void DeckCard::showCount(bool visible) {
    if (myCount)
        myCount->setText(visible ? std::to_string(cardDeck.size()) : "");
}

void DeckCard::initMano() {
    preparaDeck();
    positionDeck(0, 0);
    showCount(false);
}

void DeckCard::preparaDeck() {
    std::vector<int> working;
    for (int code = 1; code <= 108; ++code)
        working.push_back(code);
    // A stock with no scene object still shuffles, from its own generator.
    static Random fallback = Random::unseeded();
    Random& random = hasNode() ? engine().random() : fallback;
    std::vector<int> deck;
    for (int n = 108; n >= 1; --n) {
        const int idx = random.range(n);
        deck.push_back(working[idx]);
        working.erase(working.begin() + idx);
    }
    cardDeck = std::move(deck);
}

void DeckCard::startMano() {
    positionDeck(xDeckGame, yDeckGame);
    showCount(true);
}

void DeckCard::resetMano() {
    positionDeck(kOffTableX, 0);
    showCount(false);
}

int DeckCard::getNextCard(bool visCount) {
    if (cardDeck.empty())
        return -1;
    const int code = cardDeck.front();
    cardDeck.erase(cardDeck.begin());
    if (visCount)
        showCount(true);
    return code;
}

std::vector<std::vector<int>> DeckCard::getDeckPl(int numPl, int numCardPl) {
    std::vector<std::vector<int>> grid(numPl, std::vector<int>(numCardPl, 0));
    for (int i = 0; i < numCardPl; ++i) {
        for (int j = 0; j < numPl; ++j)
            grid[j][i] = getNextCard(false);
    }
    return grid;
}

void DeckCard::onTap() {
    if (mgrGame)
        mgrGame->getNextCard();
}

}  // namespace trevolo
