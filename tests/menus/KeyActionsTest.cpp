// What the desktop's keys ask of the scenes: S and M as the sort and sound buttons, Esc
// asking before a deal is left; and the menu's "Esci" where the app can end itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/MgrGame.h"
#include "menus/ConfirmLeave.h"
#include "menus/RulesScreen.h"
#include "menus/SceneDriver.h"
#include "menus/StatsScreen.h"
#include "names/PrefKeys.h"

namespace trevolo {
namespace {

using namespace prefkeys;

// 20.6 seconds: 26 cards at 0.6 seconds each, and 5 more for the deal to end.
constexpr double kWholeDeal = 2 * 13 * 0.6 + 5;

// The action is only queued; the frame run after it gives the engine the chance to handle it
// before the caller checks anything.
void press(SceneDriver& d, SceneAction action) {
    d.engine().queueAction(action);
    d.app.runFrames(1);
}

TEST(Keys, SortAndMuteDoWhatTheirButtonsDo) {
    SceneDriver d;
    d.app.prefs().setInt(kNumPlayer, 2);
    d.engine().loadScene(kGameScene);
    d.app.runSeconds(kWholeDeal);
    press(d, SceneAction::Sort);
    EXPECT_EQ(d.app.prefs().getInt(kTipoOrder), kTipoOrderRank);
    EXPECT_EQ(d.shownImage("BtnOrdina"), 1);
    const auto hand = d.behaviour<MgrGame>("MgrGame").players[0]->getDeckPl()->getAllCards();
    // std::is_sorted needs a strict "less than", so the three-way result is compared with 0 and
    // equal cards count as not less.
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end(), [](const Card* a, const Card* b) {
        return DeckPl::sortByValore(a, b) < 0;
    }));
    press(d, SceneAction::Mute);
    EXPECT_EQ(d.app.prefs().getInt(kSoundOn), 0);
    EXPECT_EQ(d.shownImage("BtnSound"), 1);
    // Pressing both keys once more brings back the starting values, so the keys toggle as the
    // buttons do.
    press(d, SceneAction::Sort);
    press(d, SceneAction::Mute);
    EXPECT_EQ(d.app.prefs().getInt(kTipoOrder), kTipoOrderSuit);
    EXPECT_EQ(d.app.prefs().getInt(kSoundOn), 1);
}

// Gives null both when the scene has no ConfirmLeave object and when that object has no card. The
// card is there only while the question is open, so callers may use null as "not asking".
Node* leaveCard(SceneDriver& d) {
    Node* confirm = d.engine().find("ConfirmLeave");
    return confirm ? confirm->findChild("LeaveCard") : nullptr;
}

TEST(Keys, BackAsksBeforeLeavingADeal) {
    enum class Step { Back, Yes, No, Home };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // Checked only if the steps end in the game scene; for the case that leaves to the menu it
        // is not read.
        bool asking;
        const char* scene;
    };
    // Each case runs in a new driver, so no open question carries over. The last one opens, closes
    // and opens again, which needs the card to be found anew after "No" has removed it.
    const Case cases[] = {
        {"back asks", {Step::Back}, true, kGameScene},
        {"back again closes the question", {Step::Back, Step::Back}, false, kGameScene},
        {"No closes it", {Step::Back, Step::No}, false, kGameScene},
        {"Sì leaves as home does", {Step::Back, Step::Yes}, false, kMenuScene},
        {"the buttons beneath take no taps", {Step::Back, Step::Home}, true, kGameScene},
        {"asking twice keeps one card", {Step::Back, Step::No, Step::Back}, true, kGameScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneDriver d;
        d.app.prefs().setInt(kNumPlayer, 2);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(2);
        for (Step step : c.steps) {
            switch (step) {
                case Step::Back:
                    press(d, SceneAction::Back);
                    break;
                case Step::Yes:
                    // The result is dereferenced without a check, so a case may use Yes or No only
                    // after a Back that has opened the card.
                    d.tap(*leaveCard(d)->findChild("BtnSi"));
                    break;
                case Step::No:
                    d.tap(*leaveCard(d)->findChild("BtnNo"));
                    break;
                case Step::Home:
                    // With the question open this tap must have no effect: the scene stays and the
                    // card stays up.
                    d.tap("BtnHome");
                    break;
            }
        }
        // One more frame, so that what the last step began can take effect before the state is
        // read.
        d.app.runFrames(1);
        EXPECT_EQ(d.engine().sceneName(), c.scene);
        // The question belongs to the game scene, so nothing is left to check once the menu is
        // shown.
        if (d.engine().sceneName() != kGameScene)
            continue;
        EXPECT_EQ(d.behaviour<ConfirmLeave>("ConfirmLeave").isOpen(), c.asking);
        // The behaviour's flag and the card in the node tree have to agree; either alone could be
        // left behind.
        EXPECT_EQ(leaveCard(d) != nullptr, c.asking);
        if (c.asking) {
            EXPECT_EQ(leaveCard(d)->sprite()->image.texture, "Png/leave");
            EXPECT_GT(leaveCard(d)->sprite()->drawOrder, 500) << "above the advertisement card";
        }
    }
}

// A screen over the scene takes "back" while it is open: the rules close over a deal
// (which then runs on) instead of asking to leave it, the statistics close over the menu.
TEST(Keys, BackClosesTheScreenOpenOverTheScene) {
    {
        SceneDriver d;
        d.app.prefs().setInt(kNumPlayer, 2);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(2);
        // Opened straight from code, not by a button, so the test depends only on how "back" is
        // handled. Without the screen the next checks would mean nothing, hence the assertion.
        ASSERT_NE(RulesScreen::open(d.engine()), nullptr);
        d.app.runFrames(1);
        ASSERT_TRUE(d.engine().paused());
        press(d, SceneAction::Back);
        d.app.runFrames(1);
        EXPECT_FALSE(d.engine().paused());
        // One press must be used up by the rules. If it also reached the deal, the question would
        // open as the rules close.
        EXPECT_FALSE(d.behaviour<ConfirmLeave>("ConfirmLeave").isOpen());
        EXPECT_EQ(d.engine().sceneName(), kGameScene);
        press(d, SceneAction::Back);
        EXPECT_TRUE(d.behaviour<ConfirmLeave>("ConfirmLeave").isOpen())
            << "the deal's own back again";
    }
    {
        SceneDriver d;
        d.engine().loadScene(kMenuScene);
        d.app.runFrames(1);
        ASSERT_NE(StatsScreen::open(d.engine()), nullptr);
        d.app.runFrames(1);
        press(d, SceneAction::Back);
        d.app.runFrames(1);
        // The screen's object has to be gone from the scene, not merely hidden.
        EXPECT_EQ(d.engine().find("StatsScreen"), nullptr);
        EXPECT_EQ(d.engine().sceneName(), kMenuScene);
    }
}

// The menu has nothing to go back to, so the action must leave the scene as it is.
TEST(Keys, BackInTheMenuDoesNothing) {
    SceneDriver d;
    d.engine().loadScene(kMenuScene);
    press(d, SceneAction::Back);
    EXPECT_EQ(d.engine().sceneName(), kMenuScene);
}

// The corners of an object's image, in scene units.
struct Box {
    float left, bottom, right, top;
};
// The position is the centre of the image, so half the size goes to each side: 2 units wide at x =
// 3 spans 2 to 4. Pixels become units through kPixelsPerUnit and the world scale, which includes
// the parents' scale. The node must have a sprite.
Box boxOf(const Node& n) {
    const Vec3 p = n.worldPosition();
    const float w = n.sprite()->image.width() / kPixelsPerUnit * n.worldScale().x;
    const float h = n.sprite()->image.height() / kPixelsPerUnit * n.worldScale().y;
    return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
}

TEST(MenuQuit, EsciIsOfferedOnlyWhereTheAppCanEndItselfAndEndsIt) {
    {
        // No quit callback is passed here, which stands for an app that can't end itself, and the
        // button is not made at all.
        SceneDriver web;
        web.engine().loadScene(kMenuScene);
        EXPECT_EQ(web.engine().find("BtnEsci"), nullptr);
    }
    // Captured by reference in the callback, so it is declared before the driver and outlives it.
    int quits = 0;
    SceneDriver d({1920, 1080}, nullptr, [&quits] { ++quits; });
    d.engine().loadScene(kMenuScene);
    const Node& esci = d.object("BtnEsci");
    EXPECT_EQ(esci.sprite()->image.texture, "Png/esci");
    // Inside the table's rectangle, which every window shows, and clear of every other
    // button of the menu.
    const Box box = boxOf(esci);
    // The rectangle is 19.2 by 10.8 units around the origin, so its edges lie at 9.6 and 5.4 on
    // either side.
    EXPECT_GE(box.left, -9.6f);
    EXPECT_LE(box.right, 9.6f);
    EXPECT_GE(box.bottom, -5.4f);
    EXPECT_LE(box.top, 5.4f);
    for (const auto& other : d.engine().sceneRoot()->children()) {
        // Compares addresses to leave out the button itself, and passes over what takes no taps,
        // such as a background that lies under everything.
        if (other.get() == &esci || !other->tappable())
            continue;
        const Box o = boxOf(*other);
        // Two boxes are apart when one lies wholly to the left, right, below or above the other.
        // The comparisons are strict, so boxes that share an edge count as overlapping.
        EXPECT_TRUE(o.right < box.left || o.left > box.right || o.top < box.bottom ||
                    o.bottom > box.top)
            << other->name();
    }
    d.tap("BtnEsci");
    // Exactly one call: a tap that ended the app twice would fail as well.
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace trevolo
