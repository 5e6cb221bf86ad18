/*
 * Taps the game scene's buttons on a headless engine and follows each tap to the stored
 * preference, the picture on the button and the effect on the game. Every test builds its own
 * driver, so nothing carries over between tests. The player count is stored before the game scene
 * loads, or chosen through the menu, because the match is set up from it. Simulated time then has
 * to run through the dealing before a full hand can be examined.
 */
#include <gtest/gtest.h>

#include <map>

#include "match/MgrGame.h"
#include "menus/BtnOrdina.h"
#include "menus/BtnSound.h"
#include "menus/GameLayout.h"
#include "menus/SceneDriver.h"
#include "names/PrefKeys.h"

namespace trevolo {
namespace {

using namespace prefkeys;

constexpr double kWholeDeal = 2 * 13 * 0.6 + 5;

std::vector<Card*> humanHand(SceneDriver& d) {
    return d.behaviour<MgrGame>("MgrGame").players[0]->getDeckPl()->getAllCards();
}

// Compares neighbours only, which is enough for an ordered list. Equal cards may stand either way
// round, and a hand of no cards or one counts as sorted.
bool sortedBy(const std::vector<Card*>& cards, int (*compare)(const Card*, const Card*)) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (compare(cards[i - 1], cards[i]) > 0)
            return false;
    }
    return true;
}

TEST(GameButtons, SortTogglesTheStoredOrderAndResortsTheHandAtOnce) {
    SceneDriver d;
    d.app.prefs().setInt(kNumPlayer, 2);
    d.engine().loadScene(kGameScene);
    // The game opens in suit order, so the first tap must lead to rank order.
    EXPECT_EQ(d.app.prefs().getInt(kTipoOrder), kTipoOrderSuit);
    d.app.runSeconds(kWholeDeal);
    ASSERT_EQ(humanHand(d).size(), 13u);

    struct Step {
        int stored;
        int image;
        int (*order)(const Card*, const Card*);
    };
    // Rank, suit and rank again: the third tap shows that the button goes on toggling after it has
    // come back to its start.
    const Step steps[] = {{kTipoOrderRank, 1, DeckPl::sortByValore},
                          {kTipoOrderSuit, 0, DeckPl::sortBySeme},
                          {kTipoOrderRank, 1, DeckPl::sortByValore}};
    for (const Step& s : steps) {
        d.tap("BtnOrdina");
        EXPECT_EQ(d.app.prefs().getInt(kTipoOrder), s.stored);
        EXPECT_EQ(d.shownImage("BtnOrdina"), s.image);
        EXPECT_EQ(d.object("BtnOrdina").sprite()->drawOrder, 200);
        // No time is run after the tap beyond the one frame that delivers it, so a sort put off
        // until later would fail here.
        EXPECT_TRUE(sortedBy(humanHand(d), s.order)) << "order " << s.stored;
    }
}

TEST(GameButtons, SoundButtonMutesEveryLaterSoundAndRestoresThem) {
    SceneDriver d;
    d.app.prefs().setInt(kNumPlayer, 2);
    d.engine().loadScene(kGameScene);
    EXPECT_EQ(d.app.prefs().getInt(kSoundOn), 1);
    d.tap("BtnSound");
    EXPECT_EQ(d.app.prefs().getInt(kSoundOn), 0);
    EXPECT_EQ(d.shownImage("BtnSound"), 1);
    // Empties the record of sounds made before the mute, so that what is taken next comes from the
    // muted time alone.
    d.app.audio().take();
    d.app.runSeconds(5);  // cards land one after another
    EXPECT_TRUE(d.app.audio().take().empty());

    d.tap("BtnSound");
    EXPECT_EQ(d.app.prefs().getInt(kSoundOn), 1);
    EXPECT_EQ(d.shownImage("BtnSound"), 0);
    // The two waits add up to 10 s of a 15.6 s deal, so cards are still landing here and there is
    // something to hear.
    d.app.runSeconds(5);
    EXPECT_FALSE(d.app.audio().take().empty());
}

TEST(GameButtons, HomeLeavesForTheMenuAndTheNextGameStartsFresh) {
    SceneDriver d;
    d.app.prefs().setInt(kNumPlayer, 4);
    d.engine().loadScene(kMenuScene);
    d.tap("BtnPlay");
    d.app.runSeconds(1);
    // Both settings are moved off their starting values, or the checks on the next game could not
    // tell a reset from a value left alone.
    d.tap("BtnSound");
    d.tap("BtnOrdina");
    d.app.runSeconds(4 * 13 * 0.6 + 5);

    d.tap("BtnHome");
    ASSERT_EQ(d.engine().sceneName(), kMenuScene);
    EXPECT_EQ(d.app.prefs().getInt(kNumPlayer), 4) << "the choice outlives the game";
    EXPECT_EQ(d.shownImage("Btn4Pl"), 0);

    d.tap("BtnPlay");
    ASSERT_EQ(d.engine().sceneName(), kGameScene);
    // The sound was stored as off and the order as rank in the game before, yet both are back at
    // their starting values, while the player count is kept.
    EXPECT_EQ(d.app.prefs().getInt(kSoundOn), 1);
    EXPECT_EQ(d.app.prefs().getInt(kTipoOrder), kTipoOrderSuit);
    EXPECT_TRUE(d.behaviour<BtnSound>("BtnSound").isSound);
    EXPECT_TRUE(d.behaviour<BtnOrdina>("BtnOrdina").isSeme);
    EXPECT_EQ(d.shownImage("BtnSound"), 0);
    EXPECT_EQ(d.shownImage("BtnOrdina"), 0);
    MgrGame& game = d.behaviour<MgrGame>("MgrGame");
    EXPECT_EQ(game.numeroPl(), 4);
    EXPECT_EQ(game.numeroTurni(), 0);
    // Four hands take 31.2 s to deal, plus five to settle; who leads is checked once that is over.
    d.app.runSeconds(4 * 13 * 0.6 + 5);
    EXPECT_EQ(game.idxInitPl(), 0) << "the human leads the first deal";
    EXPECT_EQ(game.idxCurrPl(), 0);
}

TEST(GameButtons, EveryButtonTakesItsPlaceFromTheButtonTable) {
    for (Screen screen :
         {Screen{1920, 1080}, Screen{1280, 720}, Screen{1334, 750, 2}, Screen{2796, 1290, 3}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SceneDriver d(screen);
        d.engine().loadScene(kGameScene);
        for (const std::string& name : gameButtonNames()) {
            // The place is worked out for the current screen, so it is asked for again with each
            // one. It may be empty, hence the check before it is used.
            const auto slot = gameButtonSlot(d.engine(), name);
            ASSERT_TRUE(slot) << name;
            const Node& button = d.object(name);
            EXPECT_FLOAT_EQ(button.worldPosition().x, slot->centre.x) << name;
            EXPECT_FLOAT_EQ(button.worldPosition().y, slot->centre.y) << name;
            // At 100 pixels to a world unit, an image 256 pixels wide at scale 0.5 is 1.28 units
            // across; that width must equal the side in the table.
            EXPECT_FLOAT_EQ(button.scale().x * button.sprite()->image.width() / 100, slot->side)
                << name;
        }
    }
}

}  // namespace
}  // namespace trevolo
