#include <gtest/gtest.h>

#include <optional>

#include "match/MgrGame.h"
#include "menus/SceneDriver.h"
#include "menus/SelectPlayer.h"
#include "messages/MgrDbFile.h"
#include "names/PrefKeys.h"

namespace trevolo {
namespace {

using namespace prefkeys;

TEST(MainMenu, OpensOnTheStoredCountOrTwo) {
    struct Case {
        std::optional<int> stored;
        int expected;
    };
    const Case cases[] = {{std::nullopt, 2}, {3, 2}, {0, 2}, {-4, 2}, {2, 2}, {4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "first run");
        SceneDriver d;
        if (c.stored)
            d.app.prefs().setInt(kNumPlayer, *c.stored);
        d.engine().loadScene(kMenuScene);
        EXPECT_EQ(d.app.prefs().getInt(kNumPlayer), c.expected);
        EXPECT_EQ(d.shownImage("Btn2Pl"), c.expected == 2 ? 0 : 1);
        EXPECT_EQ(d.shownImage("Btn4Pl"), c.expected == 2 ? 1 : 0);
        EXPECT_EQ(d.object("Btn2Pl").sprite()->image.texture, "Png/2pl");
        EXPECT_EQ(d.object("Btn4Pl").sprite()->image.texture, "Png/4pl");
        EXPECT_EQ(d.object("Btn4Pl").sprite()->drawOrder, 200);
    }
}

TEST(SelectPlayer, AnyCountButTwoMeansFour) {
    for (int pl : {2, 4, 3, 0}) {
        SCOPED_TRACE(pl);
        SceneDriver d;
        d.engine().loadScene(kMenuScene);
        d.behaviour<SelectPlayer>("SelectPlayer").clickPlayer(pl);
        const bool two = pl == 2;
        EXPECT_EQ(d.app.prefs().getInt(kNumPlayer), two ? 2 : 4);
        EXPECT_EQ(d.shownImage("Btn2Pl"), two ? 0 : 1);
        EXPECT_EQ(d.shownImage("Btn4Pl"), two ? 1 : 0);
    }
}

TEST(MainMenu, PlayStartsAMatchOfTheChosenCount) {
    struct Case {
        std::vector<const char*> taps;
        int players;
    };
    const Case cases[] = {{{}, 2}, {{"Btn4Pl"}, 4}, {{"Btn4Pl", "Btn2Pl"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        SceneDriver d;
        d.engine().loadScene(kMenuScene);
        for (const char* button : c.taps)
            d.tap(button);
        d.tap("BtnPlay");
        ASSERT_EQ(d.engine().sceneName(), kGameScene);
        MgrGame& game = d.behaviour<MgrGame>("MgrGame");
        EXPECT_EQ(game.numeroPl(), c.players);
        // The whole deal: 13 cards to each playing seat, 0.6 s apart.
        d.app.runSeconds(4 * 13 * 0.6 + 5);
        for (int seat = 0; seat < 4; ++seat) {
            const bool plays = c.players == 4 || seat % 2 == 0;
            EXPECT_EQ(game.players[seat]->getDeckPl()->getNunCardDeck(), plays ? 13 : 0) << seat;
        }
    }
}

// Each tap on the level offers the next, round to the first; the game then counts its deals
// in that level's files.
TEST(MainMenu, TheLevelButtonGoesRoundEveryLevel) {
    SceneDriver d;
    d.engine().loadScene(kMenuScene);
    EXPECT_FALSE(d.app.prefs().hasKey(kComputerLevel)) << "stored only when the player changes it";
    for (int level : {1, 2, 0, 1, 2}) {
        d.tap("BtnLivello");
        EXPECT_EQ(d.app.prefs().getInt(kComputerLevel), level);
    }
    d.tap("BtnPlay");
    ASSERT_EQ(d.engine().sceneName(), kGameScene);
    EXPECT_EQ(d.behaviour<MgrGame>("MgrGame").statsType(), MgrDbFile::typeFor(2, 2));
    EXPECT_EQ(MgrDbFile::fileName(d.behaviour<MgrGame>("MgrGame").statsType()), "stati2facile");
}

}  // namespace
}  // namespace trevolo
