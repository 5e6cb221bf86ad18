#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "cards/CardScene.h"
#include "cards/DeckCard.h"
#include "resources/Resources.h"

namespace trevolo {
namespace {

// A stock object as the scene makes it: the image in a child, the count in a label.
struct StockScene : CardScene {
    explicit StockScene(const HeadlessOptions& o = {}) : CardScene(o) {
        DeckCard::xDeckGame = 7.7f;
        Node& obj = engine().createObject("Deck");
        Node& image = obj.createChild("image");
        image.setSprite(Resources::loadSheet("Png/stock").at(0), 0);
        image.setScale({2, 2});
        label = &engine().createObject("count");
        label->setLabel({});
        stock = &obj.add<DeckCard>();
        stock->setTextCount(label);
        stock->initDeckCard(&actions);
    }
    ~StockScene() { DeckCard::xDeckGame = 7.7f; }

    std::string count() const { return label->label()->text; }
    void orderedStock() {
        stock->cardDeck.resize(108);
        std::iota(stock->cardDeck.begin(), stock->cardDeck.end(), 1);
    }

    RecordingActions actions;
    Node* label = nullptr;
    DeckCard* stock = nullptr;
};

TEST(DeckCard, EveryShuffleIsAPermutation) {
    StockScene s;
    std::vector<int> all(108);
    std::iota(all.begin(), all.end(), 1);
    std::vector<int> previous;
    for (int round = 0; round < 20; ++round) {
        s.stock->preparaDeck();
        std::vector<int> sorted = s.stock->cardDeck;
        EXPECT_NE(sorted, previous) << "two shuffles in a row gave the same order";
        previous = sorted;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, all);
    }
}

TEST(DeckCard, DealingGridTakesCardsInTurn) {
    for (int players : {2, 4}) {
        StockScene s;
        s.orderedStock();
        s.label->setText("x");
        const auto grid = s.stock->getDeckPl(players, 13);
        ASSERT_EQ(grid.size(), size_t(players));
        for (int j = 0; j < players; ++j) {
            ASSERT_EQ(grid[j].size(), 13u);
            for (int i = 0; i < 13; ++i)
                EXPECT_EQ(grid[j][i], 1 + i * players + j) << "row " << j << " col " << i;
        }
        EXPECT_EQ(s.stock->cardDeck.size(), size_t(108 - 13 * players));
        EXPECT_EQ(s.stock->cardDeck.front(), 13 * players + 1);
        EXPECT_EQ(s.count(), "x") << "dealing leaves the label alone";
    }
}

TEST(DeckCard, DrawingTheLastCardsUpdatesTheLabelOnlyWhenAsked) {
    StockScene s;
    s.stock->cardDeck = {17, 42};
    s.label->setText("x");
    EXPECT_EQ(s.stock->getNextCard(false), 17);
    EXPECT_EQ(s.count(), "x");
    EXPECT_EQ(s.stock->getNextCard(true), 42);
    EXPECT_EQ(s.count(), "0");
    EXPECT_EQ(s.stock->getNextCard(true), -1);
    EXPECT_EQ(s.count(), "0");
    EXPECT_TRUE(s.stock->cardDeck.empty());
}

TEST(DeckCard, DealPhasesPlaceTheStockAndItsCount) {
    struct Case {
        int width;
        float xPlay;
    } cases[] = {{1920, 7.7f}, {1280, 7.1f}};
    for (const Case& c : cases) {
        StockScene s(screenOf(c.width));
        Node& obj = *s.stock->myObj;
        auto at = [&] { return std::pair{obj.localPosition().x, obj.localPosition().y}; };
        s.stock->initMano();
        EXPECT_EQ(s.stock->cardDeck.size(), 108u);
        EXPECT_EQ(at(), (std::pair{0.0f, 0.0f}));
        EXPECT_EQ(s.count(), "");
        s.stock->getDeckPl(2, 13);
        s.stock->startMano();
        EXPECT_EQ(at(), (std::pair{c.xPlay, -2.1f})) << c.width;
        EXPECT_EQ(s.count(), "82");
        s.stock->getNextCard(true);
        EXPECT_EQ(s.count(), "81");
        s.stock->resetMano();
        EXPECT_EQ(at(), (std::pair{9000.0f, 0.0f}));
        EXPECT_EQ(s.count(), "");
    }
}

TEST(DeckCard, TapOnTheStockImageAsksForADraw) {
    StockScene s;
    Node& image = *s.stock->myObj->findChild("image");
    EXPECT_EQ(image.sprite()->drawOrder, 9);
    s.stock->startMano();
    s.app.tapAt(s.engine().worldToScreen({7.7f, -2.1f}));
    s.app.runFrames(1);
    EXPECT_EQ(s.actions.calls, std::vector<std::string>{"draw"});
    EXPECT_EQ(s.stock->cardDeck.size(), 0u) << "the stock itself draws nothing";
}

}  // namespace
}  // namespace trevolo
