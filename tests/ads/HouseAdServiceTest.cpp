#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSettings.h"
#include "ads/HouseAdService.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessApp.h"
#include "resources/Resources.h"

namespace trevolo {
namespace {

void collectTexts(const Node& node, std::vector<std::string>& out) {
    if (const TextLabel* label = node.label())
        out.push_back(label->text);
    for (const auto& child : node.children())
        collectTexts(*child, out);
}

// A game scene with one tappable object under the middle of the screen.
struct HouseFixture : ::testing::Test {
    void SetUp() override {
        house.attach(app.engine());
        app.engine().registerScene("Game", [this](Engine&, Node& root) {
            Node& table = root.createChild("Table");
            table.setSprite(Resources::loadTexture("Png/table"), 0);
            table.setTapHandler([this] { ++tableTaps; });
        });
        app.engine().registerScene("Other", [](Engine&, Node&) {});
        app.engine().loadScene("Game");
        house.initialize(adsettings::kGameId);
    }

    void show() {
        ASSERT_TRUE(house.isReady(adsettings::kPlacement));
        house.show(adsettings::kPlacement, [this](AdResult r) {
            EXPECT_FALSE(result) << "reported twice";
            result = r;
        });
    }
    Node* card() { return app.engine().find("AdCard"); }
    void tapWorld(Vec3 at) {
        app.tapAt(app.engine().worldToScreen({at.x, at.y}));
        app.runFrames(1);
    }

    HouseAdService house;
    HeadlessApp app;
    std::optional<AdResult> result;
    int tableTaps = 0;
};

TEST_F(HouseFixture, ReadyOnlyOnceInitialisedAndWhileNothingShows) {
    HouseAdService fresh;
    fresh.attach(app.engine());
    EXPECT_FALSE(fresh.isReady(adsettings::kPlacement));
    EXPECT_FALSE(house.isReady("elsewhere"));
    show();
    EXPECT_FALSE(house.isReady(adsettings::kPlacement));
    app.runSeconds(HouseAdService::kShowSeconds + 0.1);
    EXPECT_TRUE(house.isReady(adsettings::kPlacement));
}

TEST_F(HouseFixture, ShowsATipForFiveSecondsThenReportsFinished) {
    show();
    ASSERT_NE(card(), nullptr);
    EXPECT_GT(card()->sprite()->drawOrder, 301) << "above the summary's panels and digits";
    ASSERT_NE(card()->findChild("Salta"), nullptr);
    EXPECT_FALSE(card()->findChild("AdTip1")->label()->text.empty());
    // The heading and the button's word are in the art: drawn again as text they double.
    std::vector<std::string> texts;
    collectTexts(*card(), texts);
    for (const char* painted : {"Consiglio", "Salta"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), painted), 0) << painted;

    app.runSeconds(HouseAdService::kShowSeconds - 0.1);
    EXPECT_FALSE(result);
    app.runSeconds(0.1);
    EXPECT_EQ(result, AdResult::Finished);
    app.runFrames(1);
    EXPECT_EQ(card(), nullptr);
}

TEST_F(HouseFixture, SaltaReportsSkippedAndNothingMore) {
    show();
    tapWorld(card()->findChild("Salta")->worldPosition());
    EXPECT_EQ(result, AdResult::Skipped);
    app.runSeconds(HouseAdService::kShowSeconds + 1);
    EXPECT_EQ(result, AdResult::Skipped);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(tableTaps, 0);
}

TEST_F(HouseFixture, TapsOnTheCardReachTheGameBeneath) {
    show();
    tapWorld(card()->worldPosition());
    EXPECT_EQ(tableTaps, 1);
    EXPECT_FALSE(result);
}

TEST_F(HouseFixture, LeavingTheSceneEndsTheCardWithoutAReport) {
    show();
    app.engine().loadScene("Other");
    app.runSeconds(HouseAdService::kShowSeconds + 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(house.isReady(adsettings::kPlacement));
}

TEST_F(HouseFixture, ShowingWhenNotReadyFailsAtOnce) {
    show();
    std::optional<AdResult> second;
    house.show(adsettings::kPlacement, [&second](AdResult r) { second = r; });
    EXPECT_EQ(second, AdResult::Failed);
    EXPECT_EQ(app.engine().sceneRoot()->children().size(), 2u) << "one card only";
}

}  // namespace
}  // namespace trevolo
