#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "ads/MgrAd.h"
#include "ads/ScriptedAdService.h"
#include "names/PrefKeys.h"
#include "platform/headless/HeadlessApp.h"

namespace trevolo {
namespace {

using namespace prefkeys;

constexpr const char* kNotReady = "AD KO -------->>>>>>>";
constexpr const char* kShowOk = "SHOW AD OK -------->>>>>>>";

// One scene holding the ad manager, on a service the test controls.
struct AdFixture : ::testing::Test {
    void SetUp() override {
        MgrAd::isRun = false;
        Engine& e = app.engine();
        e.registerScene("Game",
                        [](Engine&, Node& root) { root.createChild("MgrAd").add<MgrAd>(); });
        e.registerScene("Other", [](Engine&, Node&) {});
        e.loadScene("Game");
    }
    void TearDown() override { MgrAd::isRun = false; }

    MgrAd& mgrAd() { return *app.engine().find("MgrAd")->get<MgrAd>(); }
    long logged(const std::string& line) {
        const auto& lines = app.log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    ScriptedAdService ads;
    HeadlessApp app{HeadlessOptions{1, {1920, 1080}, "", &ads}};
};

TEST_F(AdFixture, StartInitialisesTheServiceWithTheGameIdentifier) {
    EXPECT_EQ(app.log().lines(), (std::vector<std::string>{"START AD", "INIT AD !!!!!"}));
    ASSERT_EQ(ads.initializedWith.size(), 1u);
    const std::string& id = ads.initializedWith[0];
    EXPECT_EQ(id.size(), 7u);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
    EXPECT_EQ(MgrAd::NAME_AD, "trevolo");
}

TEST_F(AdFixture, PollsOnceASecondUntilReadyAndDropsRequestsMeanwhile) {
    mgrAd().ShowRewardedAd();
    EXPECT_TRUE(MgrAd::isRun);
    app.runSeconds(2.5);
    mgrAd().ShowRewardedAd();  // dropped
    EXPECT_EQ(logged("START"), 1);
    EXPECT_EQ(logged(kNotReady), 3);  // at 0, 1 and 2 s
    EXPECT_EQ(ads.readyAsked, std::vector<std::string>(3, "trevolo"));
    EXPECT_TRUE(ads.shown.empty());

    ads.ready = true;
    app.runSeconds(0.4);
    EXPECT_TRUE(ads.shown.empty()) << "the next poll is at 3 s";
    app.runSeconds(0.1);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"trevolo"});
    EXPECT_EQ(logged(kShowOk), 1);
    EXPECT_FALSE(MgrAd::isRun);

    // Handed over: the next request runs a sequence of its own.
    mgrAd().ShowRewardedAd();
    EXPECT_EQ(logged("START"), 2);
    EXPECT_EQ(ads.shown.size(), 2u);
}

TEST_F(AdFixture, EachResultWritesOnlyItsOwnPreferences) {
    struct Case {
        AdResult result;
        std::optional<int> okShowAD;
        bool viewedNow;
        std::size_t initialisations;
        const char* line;
    };
    const Case cases[] = {
        {AdResult::Failed, 0, false, 2, "INIT AD !!!!!"},
        {AdResult::Skipped, std::nullopt, false, 1, "The ad was skipped before reaching the end."},
        {AdResult::Finished, std::nullopt, true, 1, "The ad was successfully shown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        ads.initializedWith.assign(1, MgrAd::ID_GAME);
        app.prefs().setString(kTimeLastView, "earlier");
        app.prefs().setInt(kOkShowAD, 7);
        ads.ready = true;
        app.runSeconds(61);  // the time of day moves on
        mgrAd().ShowRewardedAd();
        app.log().take();
        ASSERT_TRUE(ads.report(c.result));

        EXPECT_EQ(app.prefs().getInt(kOkShowAD), c.okShowAD.value_or(7));
        EXPECT_EQ(app.prefs().getString(kTimeLastView),
                  c.viewedNow ? app.engine().localDateTime() : "earlier");
        EXPECT_EQ(ads.initializedWith.size(), c.initialisations);
        EXPECT_EQ(app.log().lines(), std::vector<std::string>{c.line});
    }
}

TEST_F(AdFixture, TheFlagGoesWithTheSceneSoTheNextSceneCanRequest) {
    mgrAd().ShowRewardedAd();
    app.runSeconds(1.5);
    app.engine().loadScene("Other");
    EXPECT_FALSE(MgrAd::isRun);
    const std::size_t polls = ads.readyAsked.size();
    app.runSeconds(3);
    EXPECT_EQ(ads.readyAsked.size(), polls) << "the old request no longer polls";

    app.engine().loadScene("Game");
    mgrAd().ShowRewardedAd();
    EXPECT_TRUE(MgrAd::isRun);
    EXPECT_EQ(ads.readyAsked.size(), polls + 1);
}

TEST_F(AdFixture, AResultAfterTheSceneHasGoneIsStillRecorded) {
    ads.ready = true;
    mgrAd().ShowRewardedAd();
    app.engine().loadScene("Other");
    app.runFrames(2);
    ASSERT_TRUE(ads.report(AdResult::Finished));
    EXPECT_EQ(app.prefs().getString(kTimeLastView), app.engine().localDateTime());
}

TEST(MgrAdWithoutService, NothingPolls) {
    MgrAd::isRun = false;
    HeadlessApp app;
    app.engine().registerScene("Game",
                               [](Engine&, Node& root) { root.createChild("MgrAd").add<MgrAd>(); });
    app.engine().loadScene("Game");
    app.engine().find("MgrAd")->get<MgrAd>()->ShowRewardedAd();
    app.runSeconds(3);
    EXPECT_FALSE(MgrAd::isRun);
    EXPECT_EQ(app.log().lines(), (std::vector<std::string>{"START AD", "INIT AD !!!!!"}));
}

}  // namespace
}  // namespace trevolo
