#include <gtest/gtest.h>

#include <string>

#include "cards/UtilGame.h"
#include "platform/headless/HeadlessApp.h"
#include "resources/Resources.h"
#include "table/MyTable.h"

namespace trevolo {
namespace {

struct CountingTaps : TableActions {
    void startClickTable() override { ++taps; }
    int taps = 0;
};

// A table on the felt, as the game scene makes it, and cards to lay on it.
struct TableScene {
    explicit TableScene(int width = 1920, int height = 1080)
        : app(HeadlessOptions{1, Screen{width, height}, "", nullptr}) {
        app.engine().registerScene("T", [this](Engine&, Node& root) {
            Node& object = root.createChild("MyTable");
            const Image felt = Resources::loadTexture("Png/table");
            object.setSprite(felt, 0);
            table = &object.add<MyTable>();
            table->table = felt;
            table->soundInitTurn = SoundClip{"turn"};
            table->mgrGame = &taps;
        });
        app.engine().loadScene("T");
    }

    Card& card(int code) {
        Node& object = table->node().createChild("card");
        Card& c = object.add<Card>();
        c.initCard(10, UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
                   UtilGame::getDorsoCard(code), 2.0f, 1, true, false, nullptr);
        c.positionCard(0, -4.3f);
        return c;
    }
    std::vector<Card*> cards(std::initializer_list<int> codes) {
        std::vector<Card*> out;
        for (int code : codes)
            out.push_back(&card(code));
        return out;
    }
    void settle() { app.runSeconds(3); }

    HeadlessApp app;
    CountingTaps taps;
    MyTable* table = nullptr;
};

Vec3 at(const Card* c) {
    return c->myObj->localPosition();
}

TEST(MyTable, ColumnsLieWhereTheScreenWidthPutsThem) {
    struct Case {
        int width;
        float x0, x1;
    } cases[] = {{1920, -7.76f, -6.16f},
                 {1280, -7.23f, -5.63f},
                 {1279, -7.76f, -6.16f},
                 {1281, -7.76f, -6.16f}};
    for (const Case& c : cases) {
        // Wider than 16:9, where the width alone decides.
        TableScene s(c.width, 700);
        s.table->execAppoggio(s.cards({5, 6, 7}), -1, false);
        s.table->execAppoggio(s.cards({20, 21, 22}), -1, false);
        s.settle();
        const auto& col0 = s.table->getColApp(0);
        const auto& col1 = s.table->getColApp(1);
        EXPECT_NEAR(at(col0[0]).x, c.x0, 1e-5) << c.width;
        EXPECT_NEAR(at(col1[2]).x, c.x1, 1e-5) << c.width;
        EXPECT_NEAR(at(col0[0]).y, 3.31f, 1e-5) << c.width;
        EXPECT_FLOAT_EQ(at(col0[0]).z, -1) << c.width;
    }
}

TEST(MyTable, ManyColumnsShareTheWidthOfTenAndStayOnScreen) {
    struct Case {
        int columns;
        bool settleBetween;  // laid turn by turn, or all in one lay-down while cards fly
        float step;
    } cases[] = {{10, true, 1.6f}, {11, true, 1.44f}, {13, false, 1.2f}, {13, true, 1.2f}};
    for (const Case& c : cases) {
        TableScene s;
        for (int k = 0; k < c.columns; ++k) {
            s.table->execAppoggio(s.cards({3 * k + 1, 3 * k + 2, 3 * k + 3}), -1, false);
            if (c.settleBetween)
                s.settle();
        }
        s.settle();
        for (int k = 0; k < c.columns; ++k) {
            for (const Card* card : s.table->getColApp(k)) {
                EXPECT_NEAR(at(card).x, -7.76f + c.step * k, 1e-4)
                    << c.columns << " columns, column " << k;
            }
        }
        EXPECT_LE(at(s.table->getColApp(c.columns - 1)[0]).x, 6.64f + 1e-4);
    }
}

TEST(MyTable, CardDistanceShrinksWithTheColumn) {
    struct Case {
        int n;
        float distance;
        float laid;  // what the column uses: closer where it would reach over the hand
    } cases[] = {{3, 0.83f, 0.83f},      {7, 0.83f, 0.83f},       {8, 0.53f, 0.53f},
                 {10, 0.53f, 0.53f},     {11, 0.53f, 4.99f / 10}, {12, 0.53f, 4.99f / 11},
                 {13, 0.46f, 4.99f / 12}};
    for (const Case& c : cases) {
        TableScene s;
        EXPECT_FLOAT_EQ(s.table->cardDistance(c.n), c.distance) << c.n;
        std::vector<Card*> meld;
        for (int i = 0; i < c.n; ++i)
            meld.push_back(&s.card(13 - i % 13 + (i >= 13 ? 54 : 0)));
        s.table->execAppoggio(meld, -1, false);
        s.settle();
        const auto& col = s.table->getColApp(0);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(at(col[i]).y, 3.31f - c.laid * i, 1e-4) << c.n << " card " << i;
            EXPECT_EQ(col[i]->myObj->sprite()->drawOrder, 10 + i);
        }
    }
}

TEST(MyTable, LaidCardsAreFaceUpUnselectableAndKnowTheirColumn) {
    TableScene s;
    s.table->execAppoggio(s.cards({1, 2}), -1, false);  // any column
    const std::vector<Card*> meld = s.cards({40, 41, 42});
    s.table->execAppoggio(meld, -1, true);
    s.settle();
    for (const Card* c : meld) {
        EXPECT_EQ(c->getMyCol(), 1);
        EXPECT_FALSE(c->isSelection);
        EXPECT_EQ(c->myObj->sprite()->image.texture, "Png/cards");
        EXPECT_FLOAT_EQ(c->myObj->rotation(), 0) << "a sideways card stands upright";
    }
}

TEST(MyTable, AttachingTheEighthCardTightensTheWholeColumn) {
    TableScene s;
    s.table->execAppoggio(s.cards({7, 6, 5, 4, 3, 2, 1}), -1, false);
    s.settle();
    std::vector<Card*> grown = s.table->getColApp(0);
    grown.push_back(&s.card(8));
    std::rotate(grown.rbegin(), grown.rbegin() + 1, grown.rend());  // the 8 on top
    s.table->execAttacco(grown, 0);
    s.settle();
    const auto& col = s.table->getColApp(0);
    ASSERT_EQ(col.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(at(col[i]).y, 3.31f - 0.53f * i, 1e-4) << i;
        EXPECT_EQ(col[i]->getMyCol(), 0);
        EXPECT_EQ(col[i]->myObj->sprite()->drawOrder, 10 + i);
    }
    EXPECT_EQ(col[0]->getMyValore(), 8);
}

TEST(MyTable, ColumnIndicesHaveNoGaps) {
    TableScene s;
    s.table->execAppoggio({}, -1, false);
    s.table->execAppoggio(s.cards({5, 6, 7}), 3, false);  // only -1 asks for a column
    s.table->execAppoggio(s.cards({20, 21, 22}), -1, false);
    s.table->execAttacco(s.cards({30, 31, 32}), -1);
    s.table->execRefreshCol(-1);
    s.settle();
    ASSERT_EQ(s.table->getNumCol(), 2);
    EXPECT_TRUE(s.table->getColApp(0).empty());
    EXPECT_NEAR(at(s.table->getColApp(1)[0]).x, -6.16f, 1e-5);
}

TEST(MyTable, RefreshLaysAColumnOutAgainInItsOrder) {
    TableScene s;
    s.table->execAppoggio(s.cards({9, 8, 7}), -1, false);
    s.settle();
    Card* top = s.table->getColApp(0)[0];
    top->positionCard(0, 0);
    s.table->execRefreshCol(0);
    s.settle();
    EXPECT_NEAR(at(top).x, -7.76f, 1e-5);
    EXPECT_NEAR(at(top).y, 3.31f, 1e-5);
}

TEST(MyTable, ResetRemovesEveryCardAndTheBand) {
    TableScene s;
    s.table->setPlayActive(2, true);
    const std::vector<Card*> meld = s.cards({9, 8, 7});
    s.table->execAppoggio(meld, -1, false);
    s.settle();
    s.table->reset();
    s.app.runFrames(1);
    EXPECT_EQ(s.table->getNumCol(), 0);
    int cards = 0;
    for (const auto& child : s.table->node().children())
        cards += child->get<Card>() != nullptr && !child->destroyed();
    EXPECT_EQ(cards, 0);
    ASSERT_NE(s.table->activePl, nullptr);
    EXPECT_EQ(s.table->activePl->sprite(), nullptr);
    EXPECT_TRUE(s.app.audio().played().empty());
}

TEST(MyTable, BandShowsTheSeatAndTheTurnSoundIsForTheHumanOnly) {
    struct Case {
        int seat;
        bool automatic;
        int soundOn;
        const char* texture;  // empty: nothing shown
        PixelRect rect;
        Vec3 position;
        Vec2 scale;
        bool sound;
    } cases[] = {
        {0, false, 1, "Png/sudT", {0, 0, 1920, 200}, {-9.56f, -5.4f, 0}, {1, 1.4f}, true},
        {0, false, 0, "Png/sudT", {0, 0, 1920, 200}, {-9.56f, -5.4f, 0}, {1, 1.4f}, false},
        {1, true, 1, "Png/Ovest", {0, 0, 200, 1080}, {-9.56f, -5.4f, 0}, {1.4f, 1}, false},
        {2, true, 1, "Png/nordT", {0, 0, 1920, 200}, {-9.61f, 2.6f, 0}, {1, 1.4f}, false},
        {3, true, 1, "Png/East", {0, 0, 200, 1080}, {6.8f, -5.4f, 0}, {1.4f, 1}, false},
        {-1, true, 1, "", {}, {0, 0, 0}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        TableScene s;
        s.app.prefs().setInt("soundOn", c.soundOn);
        s.table->setPlayActive(0, true);
        s.table->setPlayActive(c.seat, c.automatic);
        s.app.runFrames(1);
        const std::string seat = std::to_string(c.seat);
        int bands = 0;
        for (const auto& child : s.table->node().children())
            bands += child->name() == "activePl" && !child->destroyed();
        EXPECT_EQ(bands, 1) << seat;
        const Node& band = *s.table->activePl;
        if (*c.texture) {
            ASSERT_NE(band.sprite(), nullptr) << seat;
            EXPECT_EQ(band.sprite()->image.texture, c.texture);
            EXPECT_EQ(band.sprite()->image.rect.w, c.rect.w) << seat;
            EXPECT_EQ(band.sprite()->image.rect.h, c.rect.h) << seat;
            EXPECT_EQ(band.sprite()->pivot, Pivot::LowerLeft);
            EXPECT_EQ(band.sprite()->drawOrder, 1);
        } else {
            EXPECT_EQ(band.sprite(), nullptr);
        }
        EXPECT_FLOAT_EQ(band.localPosition().x, c.position.x) << seat;
        EXPECT_FLOAT_EQ(band.localPosition().y, c.position.y) << seat;
        EXPECT_FLOAT_EQ(band.scale().x, c.scale.x) << seat;
        EXPECT_FLOAT_EQ(band.scale().y, c.scale.y) << seat;
        EXPECT_EQ(s.app.audio().played().size(), c.sound ? 1u : 0u) << seat;
    }
}

TEST(MyTable, TapOnTheFeltGoesToTheMatchWithALogLine) {
    TableScene s;
    s.app.log().take();
    s.app.tapAt({200, 540});
    s.app.runFrames(1);
    EXPECT_EQ(s.taps.taps, 1);
    EXPECT_EQ(s.app.log().take(), std::vector<std::string>{"CLICK TAVOLO !!! "});
}

}  // namespace
}  // namespace trevolo
