/*
 * Goes from the menu into a game, home and into a game again with a scripted ad service, to show
 * that leaving during a pending request does not block the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/MgrAd.h"
#include "ads/ScriptedAdService.h"
#include "menus/SceneDriver.h"
#include "names/PrefKeys.h"

namespace trevolo {
namespace {

long countOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST(GameSceneAds, EveryGameSceneRequestsAnAdvertisementEvenAfterAnUnfinishedOne) {
    // The flag is static and outlives the driver, so it is cleared here and again at the end for
    // the tests that follow.
    MgrAd::isRun = false;
    // Declared before the driver, which is given its address, so it is destroyed after it.
    ScriptedAdService ads;
    SceneDriver d({1920, 1080}, &ads);
    d.app.prefs().setInt(prefkeys::kNumPlayer, 2);
    d.engine().loadScene(kMenuScene);
    d.tap("BtnPlay");
    ASSERT_GE(ads.calls.size(), 2u);
    EXPECT_EQ(ads.calls[0], "initialize") << "initialised before the first request";
    EXPECT_EQ(ads.calls[1], "isReady");
    d.app.runSeconds(2.5);
    // One question at once and two more in the 2.5 seconds, as the service is not ready yet.
    EXPECT_EQ(countOf(ads.calls, "isReady"), 3);

    d.tap("BtnHome");  // leaves while the request still polls
    EXPECT_FALSE(MgrAd::isRun);
    ads.ready = true;
    d.tap("BtnPlay");
    EXPECT_EQ(ads.shown, std::vector<std::string>{"trevolo"});
    ASSERT_TRUE(ads.report(AdResult::Finished));
    EXPECT_EQ(d.app.prefs().getString(prefkeys::kTimeLastView), d.engine().localDateTime());
    MgrAd::isRun = false;
}

}  // namespace
}  // namespace trevolo
